#pragma once
#include <functional>
#include <string_view>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Component;
class Scene;

// The next key or pad button pressed, for whoever waits for one (the controls panel, after the
// player picked a binding to change). Get it with scene.system<KeyCapture>(). While someone
// waits, the window and the console's `key` and `pad` hand every fresh key press and pad button
// press here first, before the console's own key, the menus, the shortcuts and the car; the
// release still goes the usual way.
class KeyCapture final : public SceneSystem {
public:
    explicit KeyCapture(Scene&) {}

    // One press: a key's scancode, or a pad button's name ("x", "dpleft") with scancode 0.
    struct Press {
        int scancode = 0;
        std::string_view padButton;
    };
    // Returns whether it took the press: when not, the wait goes on (a pad button while a key is
    // awaited, say).
    using Taker = std::function<bool(const Press&)>;
    // Waits on behalf of `owner`; a later wait replaces an earlier one. The wait ends when a press
    // is taken, on cancel, or once `owner` is destroyed.
    void wait(Component& owner, Taker taker);
    bool waiting() const;
    // Whether `owner`'s wait is the one pending.
    bool waitingFor(const Component& owner) const;
    void cancel() {
        taker_ = nullptr;
        owner_.reset();
    }
    // Hands a press to the waiting taker; returns whether one was waiting, so the press is used
    // up here whether or not the taker took it.
    bool take(const Press& press);
    bool take(int scancode) { return take(Press{scancode, {}}); }
    bool takePad(std::string_view button) { return take(Press{0, button}); }

private:
    Taker taker_;
    RefBase owner_;
};

}  // namespace platform
