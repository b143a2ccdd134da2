/*
 * Turns the walker's speed into a phase angle and poses four limbs from its sine, so a standing
 * walker freezes in mid-swing.
 */
#include "traffic/WalkSwing.h"

#include <cmath>
#include <numbers>

#include "platform/time/Time.h"

namespace traffic {
namespace {

void pitch(const platform::Ref<platform::SceneObject>& limb, float degrees) {
    if (limb) limb->transform().setLocalEulerAngles({degrees, 0, 0});
}

}  // namespace

void WalkSwing::frame() {
    if (!walker) return;
    const float dt = time().deltaTime();
    if (dt <= 0) return;
    // At a stride of 0.7, each 0.7 m walked adds pi. The wrap keeps the angle small and the sine
    // precise.
    phase_ = std::fmod(phase_ + walker->speed * dt / stride * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
    const float legs = swing * std::sin(phase_), arms = legs * 2 / 3;
    pitch(leftLeg, legs);
    pitch(rightLeg, -legs);
    pitch(leftArm, -arms);
    pitch(rightArm, arms);
}

}  // namespace traffic
