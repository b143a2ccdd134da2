/*
 * Holds the missions' contents as one constant table, built on the first call and shared by
 * reference afterwards.
 */
#include "scenes/MissionContent.h"

namespace scenes {

// The row's position is the mission. {"Station", 1, 0.284f} starts one suspect 28.4% of the way
// round its loop; without a third value the group starts at 0. The last row has 3 + 2 + 2 = 7
// suspects at 4 rams each, 28 in all. If kMissionCount outgrew the rows, the extra missions would
// compile but be empty.
const std::array<MissionContent, levels::kMissionCount>& missionContent() {
    // clang-format off
    static const std::array<MissionContent, levels::kMissionCount> table = {{
        {{{"Station", 1, 0.284f}}, 1, {}},
        {{{"Station", 1, 0.284f}}, 1, {}},
        {{}, 1, {{70, 2300}, {325, 2100}, {175, 1900}, {25, 2000}, {60, 2240}}},
        {{}, 1, {{25, 1550}, {175, 1550}, {325, 1350}, {175, 1150}, {25, 1150}, {25, 900}}},
        {{{"Town", 2, 0.648f}}, 1, {}},
        {{{"Town", 2, 0.604f}, {"Market", 1}}, 1, {}},
        {{{"Town", 1, 0.532f}, {"Market", 2}}, 2, {}},
        {{{"Market", 3, 0.728f}}, 2, {}},
        {{{"Industry", 4, 0.559f}}, 2, {}},
        {{{"Industry", 2, 0.545f}, {"Market", 2}}, 2, {}},
        {{{"Industry", 3, 0.545f}, {"Market", 3}}, 2, {}},
        {{{"Industry", 1, 0.553f}}, 3, {}},
        {{{"Industry", 3, 0.546f}}, 3, {}},
        {{{"Ring", 1, 0.65f}, {"Industry", 2, 0.25f}}, 3, {}},
        {{{"Ring", 2, 0.656f}}, 3, {}},
        {{{"Industry", 4, 0.601f}, {"Market", 3}}, 3, {}},
        {{{"Industry", 2, 0.545f}, {"Town", 2}}, 3, {}},
        {{{"Ring", 2, 0.656f}, {"Industry", 2, 0.25f}}, 4, {}},
        {{{"Industry", 2, 0.545f}, {"Market", 2}}, 4, {}},
        {{{"Ring", 3, 0.656f}, {"Industry", 2, 0.25f}, {"Market", 2}}, 4, {}},
    }};
    // clang-format on
    return table;
}

}  // namespace scenes
