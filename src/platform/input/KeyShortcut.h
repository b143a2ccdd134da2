#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/input/KeyBinding.h"
#include "platform/scene/Component.h"

namespace platform {

class Scene;
class SceneObject;

// Lets a key, or a game pad's button, stand in for a click on a UI element: pressing it runs the
// click bindings of the EventBindings on this component's object, as a click there would (a
// button that is not clickable ignores it). Only an active, enabled shortcut listens, and only
// while a pointer could press its element: one that something else covers at its centre (a
// menu's backdrop over the equipment bar, a dialogue over the menu below it) is out of the key's
// reach too, so an open menu is modal for keys as it is for the pointer. An element with no place
// on the screen (no RectTransform) is a key alone and always listens. The keys are those the
// player has bound to the shortcut's action now (the store is read at each press); the pause
// button's is "driving.pause", Esc unless rebound.
class KeyShortcut final : public Component {
public:
    KeyShortcut() = default;
    explicit KeyShortcut(const KeyBinding& b) : binding(b) {}

    KeyBinding binding;
    // A holding shortcut presses the element for as long as the key is down (press begin on the
    // key's press, press end on its release), as a finger held on a jump button would.
    bool hold = false;
    // Listens even while its element is covered: the pause key, which pauses over the world's
    // other menus.
    bool worksWhenCovered = false;

    // Fires the shortcut for a key (a scancode) pressed in a scene: the last listening one in
    // scene order (the one drawn on top) whose action has that key now. Returns whether one fired.
    static bool press(Scene& scene, int scancode);
    // The same for the shortcuts of one action, whatever its keys (a menu's Back from the pad),
    // among the objects `reachable` accepts (all when it is empty).
    static bool pressAction(Scene& scene, const KeyBinding& action,
                            const std::function<bool(const SceneObject&)>& reachable = {});
    // The same for a pad button, by its name ("a", "x", "dpleft"), without regard to case: the
    // shortcuts whose action has that button now.
    static bool pressPad(Scene& scene, std::string_view buttonName);
    // The key let go: ends the press of every holding shortcut that this key pressed, wherever it
    // is now. Returns whether one was held.
    static bool release(Scene& scene, int scancode);
    // The same for a pad button.
    static bool releasePad(Scene& scene, std::string_view buttonName);
    // Lets go of every held shortcut, as when the keys stop reaching the game (the window lost
    // the focus, the console took the keyboard): a key let go meanwhile never says so.
    static void releaseAll(Scene& scene);

private:
    // Matches(const KeyShortcut&, const SceneObject&): whether this shortcut is the one meant.
    template <class Matches>
    static bool fire(Scene& scene, std::string heldBy, Matches matches);
    template <class Matches>
    static bool letGo(Scene& scene, Matches heldBy);
    std::string heldBy_;  // what pressed a holding shortcut ("key 44", "pad a"); empty when not held
};

}  // namespace platform
