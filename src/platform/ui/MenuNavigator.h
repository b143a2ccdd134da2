#pragma once
#include <array>
#include <vector>

#include "platform/input/KeyBinding.h"
#include "platform/input/Scancode.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Scene;
class SceneObject;

// Works a scene's menus from the keyboard or a pad. Get it with scene.system<MenuNavigator>().
//
// The focus rests on one element that can take it: an active, clickable Button, an enabled Slider
// or an enabled InputField, whose centre is on the screen (or on a ScrollView, which scrolls it
// whole into view, with its ring, when it takes the focus) and not covered by anything else there (the hit test
// at its centre reaches it), and that is not inside a PointerOnly group. A menu is
// open for the keys while some element can take the focus; then the keys below are the menu's and
// the driving controls do not see them.
//
// The first direction key shows the focus on the first such element in drawing order; later ones
// move it to the nearest element that way. Press is a pointer press and release at the focused
// element's centre, exactly as a click there: whatever is topmost there receives it. Back fires
// the key shortcut of the "menus.back" binding while a menu is open: the one drawn on top. A
// pointer press hides the focus again.
//
// On a slider, Left and Right step its value (Slider::step) and Press does nothing. A text field
// that the focus moves onto starts editing, so typing goes straight in, and Press starts it again;
// while it is edited, Left and Right move its caret, Back and Press end the editing (what was
// typed stays) and leave the focus on it, and Up, Down, Next and Previous end it and move on.
class MenuNavigator final : public SceneSystem {
public:
    enum class Key { Up, Down, Left, Right, Next, Previous, Press, Back };
    // How far the ring that shows the focus stands out round the focused element, in canvas
    // units: a scroll view brings that much into view with it.
    static constexpr float kRingGap = 14;

    // The keyboard's menu keys, the context "menus" of the key bindings. Previous is Next with
    // Shift held.
    struct KeyBindingOf {
        Key key;
        KeyBinding binding;
    };
    // clang-format off
    static constexpr std::array<KeyBindingOf, 7> kKeyBindings = {{
        {Key::Up, {"menus", "up", {scancode::kUp}}},
        {Key::Down, {"menus", "down", {scancode::kDown}}},
        {Key::Left, {"menus", "left", {scancode::kLeft}}},
        {Key::Right, {"menus", "right", {scancode::kRight}}},
        {Key::Next, {"menus", "next", {scancode::kTab}}},
        {Key::Press, {"menus", "press", {scancode::kReturn, scancode::kKeypadEnter}}},
        {Key::Back, {"menus", "back", {scancode::kEscape}}},
    }};
    // clang-format on
    // The binding of a menu key (Previous has Next's).
    static const KeyBinding& bindingOf(Key key);

    explicit MenuNavigator(Scene& scene) : scene_(scene) {}

    // Handles one key press; returns whether it used the key (the driving controls get it if not).
    bool handle(Key key);
    // Whether a menu is open for the keys: some element can take the focus.
    bool menuOpen() const;

    // The focused element while the focus shows and it is an active UI element, else nullptr.
    SceneObject* focused() const;
    // Puts the focus on an element and shows it, whether or not it could take the focus itself,
    // scrolling the scroll view it is on to show it whole.
    void focus(SceneObject& element);
    // Hides the focus (a pointer went down); the next key shows it again.
    void hideFocus() { shown_ = false; }

    // The elements that can take the focus now, in drawing order.
    std::vector<SceneObject*> candidates() const;

    // A focus left on an element that can no longer take it (its menu closed, a dialogue opened
    // over it) moves to the first element of the menu drawn on top, so a pad player always sees
    // where they are; once the dialogue or menu that took it closes, it comes back.
    void frame() override;

private:
    void move(Key key, const std::vector<SceneObject*>& all, SceneObject& current);

    Scene& scene_;
    Ref<SceneObject> focused_;
    Ref<SceneObject> returnTo_;  // the element the focus last had to leave
    bool shown_ = false;
};

}  // namespace platform
