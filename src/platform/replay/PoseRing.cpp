/*
 * Keeps a sliding window of pose samples and copies it out with the body table.
 */
#include "platform/replay/PoseRing.h"

namespace platform::replay {

void PoseRing::add(PoseSample sample) {
    samples_.push_back(std::move(sample));
    // With the newest at 45 s, a sample at 15 s stays.
    const double oldest = samples_.back().time() - kSeconds;
    while (samples_.front().time() < oldest) samples_.pop_front();
}

PoseStream PoseRing::recent(const std::vector<TrackedBody>& bodies) const {
    PoseStream out;
    out.bodies = bodies;
    out.samples.assign(samples_.begin(), samples_.end());
    return out;
}

}  // namespace platform::replay
