#pragma once
#include <array>

#include "levels/LevelList.h"

namespace levels {

// A place of the city's street grid, counted in half blocks from the grid's south-west junction:
// (2i, 2j) is the junction of the i-th north-south street with the j-th east-west street, and an
// odd count is halfway along a block to the next street. A place lies on a street when either
// count is even; the city map turns it into a world position.
struct StreetPlace {
    int x, z;
};

inline constexpr int kMaxCheckpoints = 12;

// One checkpoint level: where the car starts and which way it faces (degrees about +y, 0 = +z),
// the chain of checkpoints in driving order (the last one finishes), and the reward.
struct CheckpointRoute {
    StreetPlace start;
    float heading;
    int count;
    std::array<StreetPlace, kMaxCheckpoints> chain;
    int reward;
};

// Level 1 at [0]. Chains grow from 3 checkpoints with one turn to 12 winding through most of the
// city; rewards from 500 to 5,000.
// clang-format off
inline constexpr std::array<CheckpointRoute, kLevelCount> kCheckpointRoutes = {{
    {{2, 1}, 0, 3, {{{2, 3}, {2, 5}, {3, 6}}}, 500},
    {{0, 1}, 0, 3, {{{0, 3}, {1, 4}, {2, 5}}}, 700},
    {{4, 5}, 180, 4, {{{4, 3}, {5, 2}, {6, 1}, {5, 0}}}, 900},
    {{1, 0}, 90, 4, {{{3, 0}, {4, 1}, {3, 2}, {2, 3}}}, 1100},
    {{6, 5}, 180, 5, {{{6, 3}, {5, 2}, {3, 2}, {2, 1}, {1, 0}}}, 1300},
    {{3, 6}, 270, 5, {{{1, 6}, {0, 5}, {1, 4}, {2, 3}, {3, 2}}}, 1500},
    {{2, 1}, 0, 6, {{{2, 3}, {3, 4}, {4, 3}, {5, 2}, {6, 3}, {6, 5}}}, 1750},
    {{5, 0}, 270, 6, {{{3, 0}, {2, 1}, {1, 2}, {0, 3}, {1, 4}, {2, 5}}}, 2000},
    {{0, 5}, 180, 7, {{{0, 3}, {1, 2}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}}, 2200},
    {{4, 1}, 0, 7, {{{4, 3}, {3, 4}, {2, 5}, {1, 6}, {0, 5}, {1, 4}, {2, 3}}}, 2400},
    {{1, 2}, 90, 8, {{{3, 2}, {4, 3}, {4, 5}, {5, 6}, {6, 5}, {6, 3}, {5, 2}, {4, 1}}}, 2600},
    {{6, 1}, 0, 8, {{{6, 3}, {5, 4}, {3, 4}, {2, 5}, {1, 6}, {0, 5}, {0, 3}, {1, 2}}}, 2800},
    {{3, 0}, 90, 8, {{{5, 0}, {6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 4}, {0, 3}}}, 3000},
    {{2, 5}, 180, 9, {{{2, 3}, {1, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {5, 4}}}, 3250},
    {{5, 6}, 270, 9, {{{3, 6}, {2, 5}, {3, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 2}, {0, 3}, {1, 4}}}, 3500},
    {{0, 1}, 0, 10, {{{0, 3}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {6, 1}, {6, 3}, {5, 4}, {4, 5}}}, 3750},
    {{6, 5}, 180, 10, {{{6, 3}, {5, 2}, {4, 1}, {3, 0}, {2, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}, {1, 6}}}, 4000},
    {{1, 4}, 90, 11, {{{3, 4}, {4, 5}, {5, 6}, {6, 5}, {6, 3}, {5, 2}, {4, 1}, {3, 2}, {2, 1}, {1, 0}, {0, 1}}}, 4250},
    {{4, 1}, 180, 11, {{{3, 0}, {2, 1}, {2, 3}, {1, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {6, 1}}}, 4500},
    {{2, 1}, 0, 12,
     {{{2, 3}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {6, 3}, {5, 4}, {4, 5}, {3, 6}, {2, 5}, {1, 4}, {0, 3}}}, 4750},
    {{6, 3}, 180, 12,
     {{{6, 1}, {5, 0}, {4, 1}, {3, 2}, {2, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 4}}}, 5000},
}};
// clang-format on

}  // namespace levels
