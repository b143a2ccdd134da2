/*
 * Each frame picks the walking or standing clip from the controller's speed, starting a clip only
 * if it isn't already playing.
 */
#include "platform/character/WalkCycle.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kMovingSpeed = 0.3f;  // metres per second: slower reads as standing
}

void WalkCycle::frame() {
    if (!clips) return;
    const float speed = controller ? controller->speed() : 0.0f;
    if (speed > kMovingSpeed) {
        if (!clips->isPlaying(kWalkClip)) clips->play(kWalkClip);
        // With clipSpeed 1.6, a speed of 4.5 plays at about 2.8.
        clips->speed = std::clamp(speed / clipSpeed, 0.5f, 3.0f);
    } else if (!clips->isPlaying(kStandClip)) {
        clips->speed = 1;
        clips->play(kStandClip);
    }
}

}  // namespace platform
