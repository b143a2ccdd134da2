#pragma once
#include <array>

#include "levels/CheckpointGenel.h"

namespace levels {

// One race-track level: laps of the circuit, each cut into equal sectors with a checkpoint at
// the end of each (the last of the last lap on the start line finishes), and the reward.
struct RaceTrackCourse {
    int laps;
    int sectors;
    int reward;
};

// Level 0 at [0]: one lap in three sectors, up to three laps in six.
// clang-format off
inline constexpr std::array<RaceTrackCourse, kRaceTrackLevelCount> kRaceTrackCourses = {{
    {1, 3, 500},  {1, 3, 650},  {1, 4, 800},  {1, 4, 950},  {1, 5, 1100}, {1, 6, 1250}, {2, 3, 1500},
    {2, 3, 1700}, {2, 4, 1900}, {2, 4, 2100}, {2, 5, 2300}, {2, 5, 2500}, {2, 6, 2750}, {2, 6, 3000},
    {3, 4, 3250}, {3, 4, 3500}, {3, 5, 3750}, {3, 5, 4000}, {3, 5, 4300}, {3, 6, 4600}, {3, 6, 5000},
}};
// clang-format on

}  // namespace levels
