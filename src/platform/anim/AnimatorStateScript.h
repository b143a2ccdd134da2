#pragma once

namespace platform {

class Animator;
class AnimatorState;

// Behaviour attached to one state of an Animator, told when the animator enters and leaves that
// state. Runs inside the call that switched the state (play, activation, deactivation).
class AnimatorStateScript {
public:
    virtual ~AnimatorStateScript() = default;
    virtual void stateEnter(Animator&, const AnimatorState&, int /*layer*/) {}
    virtual void stateExit(Animator&, const AnimatorState&, int /*layer*/) {}
};

}  // namespace platform
