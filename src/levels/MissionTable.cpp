/*
 * Holds the fixed data of the twenty missions and the rule that picks one from two counters. The
 * mission list builds from both, and the menu uses them to name what comes next.
 */
#include "levels/MissionTable.h"

namespace levels {

const std::array<MissionRow, kMissionCount>& missionTable() {
    // clang-format off
    static const std::array<MissionRow, kMissionCount> table = {{
        {"Mission 1", "400", "1 Kill", glm::vec3(14.66f, 95.173f, 2277.05f)},
        {"Mission 2", "400", "1 Kill", glm::vec3(14.66f, 95.173f, 2277.05f)},
        {"Mission 3", "400", "0 Kill", std::nullopt},
        {"Mission 4", "400", "0 Kill", glm::vec3(35.59f, 95.173f, 1345.41f)},
        {"Mission 5", "400", "2 Kill", glm::vec3(2022.09f, 95.173f, 298.51f)},
        {"Mission 6", "400", "3 Kill", glm::vec3(2010.8f, 95.173f, 340.25f)},
        {"Mission 7", "400", "3 Kill", glm::vec3(2010.8f, 95.173f, 406.7f)},
        {"Mission 8", "400", "3 Kill", glm::vec3(2014.88f, 95.22f, 464.88f)},
        {"Mission 9", "400", "4 Kill", glm::vec3(2049.35f, 101.395f, 918.98f)},
        {"Mission 10", "400", "4 Kill", glm::vec3(2035.93f, 95.29f, 929.9f)},
        {"Mission 11", "400", "6 Kill", glm::vec3(2035.93f, 95.29f, 929.9f)},
        {"Mission 12", "400", "1 Kill", glm::vec3(1988.04f, 95.29f, 926.2f)},
        {"Mission 13", "400", "3 Kill", glm::vec3(2008.17f, 95.29f, 928.49f)},
        {"Mission 14", "400", "3 Kill", glm::vec3(2083.942f, 105.204f, 927.202f)},
        {"Mission 15", "400", "2 Kill", glm::vec3(2084.3f, 105.204f, 866.5f)},
        {"Mission 16", "400", "7 Kill", glm::vec3(2017.82f, 95.29f, 870.434f)},
        {"Mission 17", "400", "4 Kill", glm::vec3(2035.93f, 95.29f, 929.9f)},
        {"Mission 18", "400", "4 Kill", glm::vec3(2035.93f, 95.29f, 929.9f)},
        {"Mission 19", "300", "4 Kill", glm::vec3(2035.93f, 95.29f, 929.9f)},
        {"Mission 20", "400", "7 Kill", glm::vec3(2035.93f, 95.29f, 929.9f)},
    }};
    // clang-format on
    return table;
}

int chooseMission(int progress, int second) {
    // Counting upwards makes the smaller counter win: 5 and 3 give 3. A counter outside 1..21
    // matches nothing and leaves the choice to the other, so 1 and 0 give 1, and 21 and 22 give
    // 21.
    for (int m = 1; m <= kMissionsDone; ++m)
        if (progress == m || second == m) return m;
    return 0;
}

}  // namespace levels
