/*
 * Computes the next follow distance and height from the current ones, the two pedals and the frame
 * time, keeping no state of its own. The gas part runs first and the brake part works on its
 * result, so holding both adds their effects.
 */
#include "vehicle/ChaseFollowRule.h"

#include <algorithm>

namespace vehicle {
namespace {

constexpr float kNear = 5.6f;
constexpr float kFar = 6.25f;
constexpr float kRestHeight = 1.71f;

// Units per second that gas pulls the view back, falling as it gets further away.
float gasRate(float distance) {
    if (distance <= kNear) return 1.5f;
    if (distance <= 5.8f) return 1.0f;
    if (distance <= 6.15f) return 0.5f;
    if (distance <= kFar) return 0.25f;
    return 0.0f;
}

}  // namespace

FollowView chaseFollowStep(FollowView v, bool gasHeld, bool brakeHeld, float dt) {
    if (gasHeld) {
        v.distance += gasRate(v.distance) * dt;
    } else {
        v.distance = std::max(v.distance - 0.7f * dt, kNear);
        if (v.height <= kRestHeight) v.height += 0.2f * dt;
    }
    if (!brakeHeld) {
        // A height left above the limit, such as parking's 2.88, drops to 1.71 in one step.
        if (v.height >= kRestHeight) v.height = kRestHeight;
        if (v.distance >= kFar) v.distance = kFar;
        return v;
    }
    // With both pedals held at 6.0, gas adds 0.5 a second and this takes 0.5 away, so the distance
    // stands still.
    if (v.distance >= kNear) v.distance -= 0.5f * dt;
    v.height += 0.5f * dt;
    if (v.distance <= kNear) v.distance = kNear;
    if (v.height >= kRestHeight) v.height = kRestHeight;
    return v;
}

}  // namespace vehicle
