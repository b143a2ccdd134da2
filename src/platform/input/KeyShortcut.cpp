#include "platform/input/KeyShortcut.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"

namespace platform {
namespace {

bool sameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool KeyShortcut::fire(const Scene& scene, std::string_view name, std::string KeyShortcut::*which) {
    if (name.empty()) return false;
    SceneObject* target = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        const KeyShortcut* k = o.get<KeyShortcut>();
        if (!k || !k->enabled() || !sameKey(k->*which, name)) return;
        const EventBindings* b = o.get<EventBindings>();
        const Button* button = o.get<Button>();
        if (b && b->enabled() && (!button || button->clickable())) target = &o;
    });
    if (!target) return false;
    KeyShortcut& shortcut = *target->get<KeyShortcut>();
    if (shortcut.hold) {
        if (shortcut.holding_) return true;
        shortcut.holding_ = true;
        target->get<EventBindings>()->run(PointerEventType::PressBegin);
    } else {
        target->get<EventBindings>()->run(PointerEventType::Click);
    }
    return true;
}

bool KeyShortcut::press(const Scene& scene, std::string_view keyName) { return fire(scene, keyName, &KeyShortcut::key); }

bool KeyShortcut::pressPad(const Scene& scene, std::string_view buttonName) {
    return fire(scene, buttonName, &KeyShortcut::padButton);
}

bool KeyShortcut::release(const Scene& scene, std::string_view keyName) { return letGo(scene, keyName, &KeyShortcut::key); }

bool KeyShortcut::releasePad(const Scene& scene, std::string_view buttonName) {
    return letGo(scene, buttonName, &KeyShortcut::padButton);
}

bool KeyShortcut::letGo(const Scene& scene, std::string_view name, std::string KeyShortcut::*which) {
    if (name.empty()) return false;
    std::vector<SceneObject*> held;
    scene.forEachObject([&](SceneObject& o) {
        const KeyShortcut* k = o.get<KeyShortcut>();
        if (k && k->holding_ && sameKey(k->*which, name)) held.push_back(&o);
    });
    // The bindings may switch objects: collected first, then released.
    for (SceneObject* o : held) {
        o->get<KeyShortcut>()->holding_ = false;
        if (EventBindings* b = o->get<EventBindings>()) b->run(PointerEventType::PressEnd);
    }
    return !held.empty();
}

}  // namespace platform
