/*
 * Counts off the skipped frames, collects the next ones, then keeps their median and answers later
 * calls from it.
 */
#include "app/window/QualityProbe.h"

#include <algorithm>

#include "core/OptionKeys.h"
#include "core/QualityPresets.h"

namespace app {

int QualityProbe::take(double workSeconds) {
    if (measured_ > 0) return core::options::qualityForFrameTime(measured_);
    if (++seen_ <= kSkipped) return core::options::QualityNotMeasured;
    frames_.push_back(workSeconds);
    if (static_cast<int>(frames_.size()) < kMeasured) return core::options::QualityNotMeasured;
    // With 30 frames this is index 15; nth_element puts the right value there without sorting the
    // rest.
    const auto middle = frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() / 2);
    std::nth_element(frames_.begin(), middle, frames_.end());
    measured_ = *middle;
    return core::options::qualityForFrameTime(measured_);
}

}  // namespace app
