/*
 * Chooses a clip each frame by comparing the current speed with a threshold, and sets the walking
 * clip's rate from that speed.
 */
#include "platform/character/WalkCycle.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
constexpr float kMovingSpeed = 0.3f;  // metres per second: slower reads as standing
}

float WalkCycle::motionSpeed() {
    const glm::vec3 at = object().transform().position();
    const float dt = time().deltaTime();
    // Without an earlier position, or with no time passed, there is nothing to measure and the
    // speed is 0.
    const float speed = placed_ && dt > 0 ? glm::distance(at, lastPosition_) / dt : 0.0f;
    lastPosition_ = at;
    placed_ = true;
    return speed;
}

void WalkCycle::frame() {
    if (!clips) return;
    const float speed = controller ? controller->speed() : motionSpeed();
    if (speed > kMovingSpeed) {
        if (!clips->isPlaying(kWalkClip)) clips->play(kWalkClip);
        // With clipSpeed 1.6, a speed of 3.2 plays at rate 2, while 0.4 would give 0.25 and is
        // raised to 0.5.
        clips->speed = std::clamp(speed / clipSpeed, 0.5f, 3.0f);
    } else if (!clips->isPlaying(kStandClip)) {
        clips->speed = 1;
        clips->play(kStandClip);
    }
}

}  // namespace platform
