#pragma once
#include <functional>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Component;
class Scene;

// The next key pressed, for whoever waits for one (the controls panel, after the player picked a
// binding to change). Get it with scene.system<KeyCapture>(). While someone waits, the window and
// the console's `key` hand every fresh key press here first, before the console's own key, the
// menus, the shortcuts and the car; the release still goes the usual way.
class KeyCapture final : public SceneSystem {
public:
    explicit KeyCapture(Scene&) {}

    using Taker = std::function<void(int scancode)>;
    // Waits for a key on behalf of `owner`; a later wait replaces an earlier one. The wait ends
    // when a key comes, on cancel, or once `owner` is destroyed.
    void wait(Component& owner, Taker taker);
    bool waiting() const;
    // Whether `owner`'s wait is the one pending.
    bool waitingFor(const Component& owner) const;
    void cancel() {
        taker_ = nullptr;
        owner_.reset();
    }
    // Hands a pressed key to the waiting taker; returns whether one took it.
    bool take(int scancode);

private:
    Taker taker_;
    RefBase owner_;
};

}  // namespace platform
