/*
 * Both callbacks write a fixed value to the animator and save nothing, so the last one to run
 * decides.
 */
#include "diagnostics/RootMotionOff.h"

#include "platform/anim/Animator.h"

namespace diagnostics {

void RootMotionOff::stateEnter(platform::Animator& animator, const platform::AnimatorState&, int) {
    animator.applyRootMotion = false;
}

void RootMotionOff::stateExit(platform::Animator& animator, const platform::AnimatorState&, int) {
    animator.applyRootMotion = true;
}

}  // namespace diagnostics
