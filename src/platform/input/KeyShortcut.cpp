#include "platform/input/KeyShortcut.h"

#include <algorithm>
#include <cctype>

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

bool KeyShortcut::press(const Scene& scene, std::string_view keyName) { return fire(scene, &KeyShortcut::key, keyName); }

bool KeyShortcut::pressPadButton(const Scene& scene, std::string_view buttonName) {
    return fire(scene, &KeyShortcut::padButton, buttonName);
}

bool KeyShortcut::fire(const Scene& scene, std::string KeyShortcut::*name, std::string_view pressed) {
    SceneObject* target = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        const KeyShortcut* k = o.get<KeyShortcut>();
        if (!k || !k->enabled() || (k->*name).empty() || !sameKey(k->*name, pressed)) return;
        const EventBindings* b = o.get<EventBindings>();
        const Button* button = o.get<Button>();
        if (b && b->enabled() && (!button || button->clickable())) target = &o;
    });
    if (!target) return false;
    target->get<EventBindings>()->run(PointerEventType::Click);
    return true;
}

}  // namespace platform
