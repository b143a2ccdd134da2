#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replay/PoseSample.h"

namespace platform::replay {

// A run's poses in time order: the driven car at every sample, the moving bodies near it while
// they are near. Samples come every kSampleSteps physics steps of the run (25 a second of game
// time; paused time has none), so a stream covers game time, never the pauses.
//
// Stored compactly (encode): positions in whole centimetres, rotations as the three smallest
// quaternion components in 10 bits each (about 0.1 degree), the steering in third-degrees. Each
// body is expected to go on as it went over its last sample (the same move, the same rotation):
// only the difference is written, in two bytes when it is small, and a body that goes on exactly
// so costs nothing. Decoding gives back the quantised poses, so a stream read from a file plays
// to within a centimetre of the run.
class PoseStream {
public:
    static constexpr int kSampleSteps = 2;

    std::vector<PoseSample> samples;  // by rising step
    std::vector<TrackedBody> bodies;  // by id

    bool empty() const { return samples.empty(); }
    // Game seconds from the first sample to the last.
    double duration() const;
    double startTime() const { return samples.empty() ? 0.0 : samples.front().time(); }
    double endTime() const { return samples.empty() ? 0.0 : samples.back().time(); }

    // The poses at game time t (seconds since the run began), between the two samples around it:
    // positions and steering linear, rotations along the shorter arc. Before the first sample it
    // gives the first, after the last the last. A body near the car in only one of the two
    // samples stands where that one has it. An empty stream gives a sample at the origin.
    PoseSample at(double t) const;

    // The samples from game time `from` on (a ring buffer's window), the body table kept whole.
    PoseStream since(double from) const;

    std::string encode() const;
    // Nothing when the bytes are not a stream encode() wrote.
    static std::optional<PoseStream> decode(std::string_view bytes);
};

}  // namespace platform::replay
