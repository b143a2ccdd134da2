#include "app/window/RenderScaleGovernor.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr double kSmoothing = 0.1;   // share of a new frame in the average
constexpr int kSettleFrames = 20;    // after a change, before the next one
constexpr double kAim = 0.85;        // a step down aims at this share of the frame's time
constexpr double kRoomToGrow = 0.6;  // below this share a step up still fits in the time

}  // namespace

void RenderScaleGovernor::setLowest(float lowest) {
    lowest_ = std::clamp(lowest, kMinimum, 1.0f);
    if (scale_ < lowest_) {
        average_ *= static_cast<double>(lowest_ * lowest_) / static_cast<double>(scale_ * scale_);
        scale_ = lowest_;
    }
}

float RenderScaleGovernor::update(double workSeconds, int targetFps) {
    const double budget = 1.0 / (targetFps > 0 ? targetFps : 60);
    average_ = average_ > 0 ? average_ + (workSeconds - average_) * kSmoothing : workSeconds;
    if (settling_ > 0) {
        --settling_;
        return scale_;
    }
    float next = scale_;
    if (average_ > budget && scale_ > lowest_) {
        const double wanted = scale_ * std::sqrt(kAim * budget / average_);
        next = std::floor(static_cast<float>(wanted) / kStep + 1e-3f) * kStep;
        next = std::clamp(std::min(next, scale_ - kStep), lowest_, 1.0f);
    } else if (average_ < kRoomToGrow * budget && scale_ < 1) {
        next = std::min(1.0f, scale_ + kStep);
    }
    if (next != scale_) {
        // What frames should cost at the new scale, until they say otherwise.
        average_ *= static_cast<double>(next * next) / static_cast<double>(scale_ * scale_);
        scale_ = next;
        settling_ = kSettleFrames;
    }
    return scale_;
}

}  // namespace app
