#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace platform {

class Scene;

// Lets a key, or a game pad's button, stand in for a click on a UI element: pressing it runs the
// click bindings of the EventBindings on this component's object, as a click there would (a
// button that is not clickable ignores it). Only an active, enabled shortcut listens. Esc on the
// pause button is one.
class KeyShortcut final : public Component {
public:
    KeyShortcut() = default;
    explicit KeyShortcut(std::string keyName) : key(std::move(keyName)) {}

    std::string key;        // the key's name as the keyboard labels it: "Escape", "Return", "P", "F1"
    std::string padButton;  // a pad button's name: "a", "b", "x", "y", "dpleft", "dpright", ...; empty for none
    // A holding shortcut presses the element for as long as the key is down (press begin on the
    // key's press, press end on its release), as a finger held on a jump button would.
    bool hold = false;

    // Fires the shortcut for a key pressed in a scene: the last listening one in scene order (the
    // one drawn on top). Names compare without regard to case. Returns whether one fired.
    static bool press(const Scene& scene, std::string_view keyName);
    // The same for a pad button.
    static bool pressPad(const Scene& scene, std::string_view buttonName);
    // The key let go: ends the press of every holding shortcut that this key pressed, wherever it
    // is now. Returns whether one was held.
    static bool release(const Scene& scene, std::string_view keyName);
    // The same for a pad button.
    static bool releasePad(const Scene& scene, std::string_view buttonName);

private:
    static bool fire(const Scene& scene, std::string_view name, std::string KeyShortcut::*which);
    static bool letGo(const Scene& scene, std::string_view name, std::string KeyShortcut::*which);
    bool holding_ = false;
};

}  // namespace platform
