/*
 * Integrates a held direction over time into a steering value.
 */
#include "platform/carkit/DigitalSteering.h"

#include <algorithm>

namespace platform::carkit {

float DigitalSteering::update(int direction, float dt) {
    const float towards = static_cast<float>(std::clamp(direction, -1, 1));
    // At 0.6 right, 0.03 s of left gives -0.1, not 0.5.
    if (towards == 0 || towards * value_ < 0) value_ = 0;
    if (towards != 0) value_ = std::clamp(value_ + towards * dt / rampTime, -1.0f, 1.0f);
    return value_;
}

}  // namespace platform::carkit
