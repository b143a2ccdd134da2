#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Time::beginFrame(float unscaledDt) {
    ++frameCount_;
    unscaledDeltaTime_ = std::isnan(unscaledDt) ? 0.0f : std::clamp(unscaledDt, 0.0f, kMaxRealFrame);
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = std::min(unscaledDeltaTime_, kMaxFrame) * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    // A hair of slack so that 0.02 s worth of float frame times is not lost to rounding.
    const int steps = static_cast<int>(std::floor((accumulator_ + 1e-7) / kFixedStep));
    accumulator_ = std::max(0.0, accumulator_ - steps * static_cast<double>(kFixedStep));
    return steps;
}

}  // namespace platform
