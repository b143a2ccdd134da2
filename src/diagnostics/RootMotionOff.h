#pragma once
#include "platform/anim/AnimatorStateScript.h"

namespace diagnostics {

// Attached to an animator state: root motion is off while the state plays and on after it,
// whatever it was before the state began.
class RootMotionOff final : public platform::AnimatorStateScript {
public:
    float ColliderTestTime = 0;  // set by the scene; this script does not use it

    void stateEnter(platform::Animator& animator, const platform::AnimatorState&, int layer) override;
    void stateExit(platform::Animator& animator, const platform::AnimatorState&, int layer) override;
};

}  // namespace diagnostics
