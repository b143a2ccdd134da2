#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/scene/Component.h"

namespace platform {

// A character's state machine, reduced to what the game drives: named states with attached
// state scripts, one layer (0), switched by play(). On activation it enters its default state
// (the first added); on deactivation it leaves the current one, so enter and exit always pair.
class Animator final : public Component {
public:
    std::string avatar;            // the body description in use; empty for none
    bool applyRootMotion = false;  // whether the clips' root motion moves the object
    float speed = 1;               // playback speed multiplier

    AnimatorState& addState(std::string name);
    const AnimatorState* state(std::string_view name) const;
    // The state being played, or nullptr while the animator is not active.
    const AnimatorState* currentState() const { return current_; }

    // Switches to the named state: the old state's exit hooks, then the new one's enter hooks,
    // each in the order attached. Playing the current state again, an unknown name or a call on
    // an inactive animator does nothing.
    void play(std::string_view stateName);

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void enter(AnimatorState& s);
    void exitCurrent();

    std::vector<std::unique_ptr<AnimatorState>> states_;
    AnimatorState* current_ = nullptr;
};

}  // namespace platform
