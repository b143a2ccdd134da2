#pragma once
#include <deque>

#include "platform/replay/PoseStream.h"

namespace platform::replay {

// The last kSeconds of game time of a run's poses, for an instant replay that plays without
// re-simulating. Adding is cheap; recent() copies.
class PoseRing {
public:
    static constexpr double kSeconds = 30;

    void add(PoseSample sample);
    void clear() { samples_.clear(); }
    bool empty() const { return samples_.empty(); }
    // The samples held now, oldest first, with the run's body table.
    PoseStream recent(const std::vector<TrackedBody>& bodies) const;

private:
    std::deque<PoseSample> samples_;
};

}  // namespace platform::replay
