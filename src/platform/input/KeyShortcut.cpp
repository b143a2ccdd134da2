/*
 * Finds the UI shortcut that a key, pad button or action means and runs its element's pointer
 * bindings. The press functions differ only in the match they hand to fire(), and the release
 * functions in the one they hand to letGo(). A holding shortcut links the two through heldBy_,
 * which names what pressed it, so only that key or button, or releaseAll(), ends the press.
 */
#include "platform/input/KeyShortcut.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

// The prefixes keep keys and pad buttons apart in heldBy_, and release() must build the same text
// as press() did.
std::string keyHold(int scancode) { return "key " + std::to_string(scancode); }
std::string padHold(std::string_view button) {
    std::string name(button);
    // Lower case lets a release match its press even when the two spell the button differently.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "pad " + name;
}

// Whether a press at the element's centre would reach it, as the shortcut's click stands in
// for one (once scrolled into view: a key reaches what a scroll view hides).
bool withinReach(Scene& scene, SceneObject& element) {
    const std::optional<glm::vec2> centre = EventSystem::screenCentre(element);
    return !centre || scene.system<EventSystem>().receiverAt(*centre, EventSystem::Reach::Revealed) == &element;
}

}  // namespace

// Each match overwrites the one before, so the last in scene order wins. The bindings run only
// after the walk, since they may change the objects being walked.
template <class Matches>
bool KeyShortcut::fire(Scene& scene, std::string heldBy, Matches matches) {
    SceneObject* target = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        const KeyShortcut* k = o.get<KeyShortcut>();
        if (!k || !k->enabled() || !matches(k->binding, o)) return;
        const EventBindings* b = o.get<EventBindings>();
        const Button* button = o.get<Button>();
        if (b && b->enabled() && (!button || button->clickable()) && (k->worksWhenCovered || withinReach(scene, o)))
            target = &o;
    });
    if (!target) return false;
    KeyShortcut& shortcut = *target->get<KeyShortcut>();
    if (shortcut.hold) {
        // Already held: the press is used up but begins nothing, and the first holder stays. If
        // key 44 holds it and pad "a" is pressed as well, letting go of "a" ends nothing.
        if (!shortcut.heldBy_.empty()) return true;
        // Recorded before the bindings run, so a handler that releases everything finds this hold
        // too.
        shortcut.heldBy_ = std::move(heldBy);
        target->get<EventBindings>()->run(PointerEventType::PressBegin);
    } else {
        target->get<EventBindings>()->run(PointerEventType::Click);
    }
    return true;
}

bool KeyShortcut::press(Scene& scene, int scancode) {
    const PrefsStore& prefs = Engine::current().prefs();
    return fire(scene, keyHold(scancode),
                [&](const KeyBinding& b, const SceneObject&) { return b.has(prefs, scancode); });
}

bool KeyShortcut::pressAction(Scene& scene, const KeyBinding& action,
                              const std::function<bool(const SceneObject&)>& reachable) {
    // The holder "action" equals no key or pad text, so a hold begun here lasts until
    // releaseAll().
    return fire(scene, "action", [&](const KeyBinding& b, const SceneObject& o) {
        return b.sameAction(action) && (!reachable || reachable(o));
    });
}

bool KeyShortcut::pressPad(Scene& scene, std::string_view buttonName) {
    if (buttonName.empty()) return false;
    const PrefsStore& prefs = Engine::current().prefs();
    return fire(scene, padHold(buttonName),
                [&](const KeyBinding& b, const SceneObject&) { return b.hasPad(prefs, buttonName); });
}

bool KeyShortcut::release(Scene& scene, int scancode) {
    return letGo(scene, [key = keyHold(scancode)](const std::string& by) { return by == key; });
}

bool KeyShortcut::releasePad(Scene& scene, std::string_view buttonName) {
    return !buttonName.empty() &&
           letGo(scene, [button = padHold(buttonName)](const std::string& by) { return by == button; });
}

void KeyShortcut::releaseAll(Scene& scene) {
    letGo(scene, [](const std::string& by) { return !by.empty(); });
}

// Does not ask whether a shortcut is still enabled, active or uncovered, as fire() does, so an
// element hidden during the press still gets its press end.
template <class Matches>
bool KeyShortcut::letGo(Scene& scene, Matches heldBy) {
    std::vector<SceneObject*> held;
    scene.forEachObject([&](SceneObject& o) {
        const KeyShortcut* k = o.get<KeyShortcut>();
        if (k && heldBy(k->heldBy_)) held.push_back(&o);
    });
    // The bindings may switch objects: collected first, then released.
    for (SceneObject* o : held) {
        // Cleared before the bindings run, so a handler that releases again does not end the same
        // press twice.
        o->get<KeyShortcut>()->heldBy_.clear();
        if (EventBindings* b = o->get<EventBindings>()) b->run(PointerEventType::PressEnd);
    }
    return !held.empty();
}

}  // namespace platform
