/*
 * Holds the fixed contents of the missions as one table, a row for a mission in list order, and
 * hands it out by reference.
 */
#include "scenes/MissionContent.h"

namespace scenes {

const std::array<MissionContent, levels::kMissionCount>& missionContent() {
    // Built once, on the first call. A row is suspects, rams, patrol: the sixth has two suspects
    // on Town and one on Market, one ram each. The third and fourth have patrol points and no
    // suspects.
    static const std::array<MissionContent, levels::kMissionCount> table = {{
        {{{"Station", 1}}, 1, {}},
        {{{"Station", 1}}, 1, {}},
        {{}, 1, {{25, 2000}, {175, 1900}, {325, 2100}, {175, 2300}, {60, 2240}}},
        {{}, 1, {{25, 1550}, {175, 1550}, {325, 1350}, {175, 1150}, {25, 1150}, {25, 900}}},
        {{{"Town", 2}}, 1, {}},
        {{{"Town", 2}, {"Market", 1}}, 1, {}},
        {{{"Town", 1}, {"Market", 2}}, 2, {}},
        {{{"Market", 3}}, 2, {}},
        {{{"Industry", 4}}, 2, {}},
        {{{"Industry", 2}, {"Market", 2}}, 2, {}},
        {{{"Industry", 3}, {"Market", 3}}, 2, {}},
        {{{"Industry", 1}}, 3, {}},
        {{{"Industry", 3}}, 3, {}},
        {{{"Industry", 2}, {"Ring", 1}}, 3, {}},
        {{{"Ring", 2}}, 3, {}},
        {{{"Industry", 4}, {"Market", 3}}, 3, {}},
        {{{"Industry", 2}, {"Town", 2}}, 3, {}},
        {{{"Ring", 2}, {"Industry", 2}}, 4, {}},
        {{{"Market", 2}, {"Industry", 2}}, 4, {}},
        {{{"Ring", 3}, {"Industry", 2}, {"Market", 2}}, 4, {}},
    }};
    return table;
}

}  // namespace scenes
