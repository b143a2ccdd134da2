#pragma once
#include <array>

#include "levels/LevelList.h"
#include "levels/Medal.h"

// Written by scripts/medal-times, which drives every level with the console's autopilot (seed 1,
// a fresh store) and takes its time as the level's reference; a row marked "by rule" is one the
// autopilot did not finish, whose reference is its route's length at the speed given. Rows are
// {reference, gold, silver, bronze} in hundredths of a second, level 1 first.
namespace levels {

// clang-format off
inline constexpr std::array<MedalTimes, kLevelCount> kCheckpointMedals = {{
    {4938, 5185, 6173, 7901},  // 1: autopilot
    {2388, 2507, 2985, 3821},  // 2: autopilot
    {4364, 4582, 5455, 6982},  // 3: autopilot
    {3360, 3528, 4200, 5376},  // 4: autopilot
    {14672, 15406, 18340, 23475},  // 5: autopilot
    {3956, 4154, 4945, 6330},  // 6: autopilot
    {5118, 5374, 6398, 8189},  // 7: autopilot
    {6418, 6739, 8023, 10269},  // 8: autopilot
    {6648, 6980, 8310, 10637},  // 9: autopilot
    {7006, 7356, 8758, 11210},  // 10: autopilot
    {8290, 8705, 10363, 13264},  // 11: autopilot
    {9554, 10032, 11943, 15286},  // 12: autopilot
    {8832, 9274, 11040, 14131},  // 13: autopilot
    {7152, 7510, 8940, 11443},  // 14: autopilot
    {12426, 13047, 15533, 19882},  // 15: autopilot
    {8562, 8990, 10703, 13699},  // 16: autopilot
    {17234, 18096, 21543, 27574},  // 17: autopilot
    {16530, 17357, 20663, 26448},  // 18: autopilot
    {8416, 8837, 10520, 13466},  // 19: autopilot
    {12026, 12627, 15033, 19242},  // 20: autopilot
    {11336, 11903, 14170, 18138},  // 21: autopilot
}};
// clang-format on
// clang-format off
inline constexpr std::array<MedalTimes, kLevelCount> kRaceTrackMedals = {{
    {4456, 4679, 5570, 7130},  // 1: autopilot
    {4456, 4679, 5570, 7130},  // 2: autopilot
    {4456, 4679, 5570, 7130},  // 3: autopilot
    {4456, 4679, 5570, 7130},  // 4: autopilot
    {4456, 4679, 5570, 7130},  // 5: autopilot
    {4456, 4679, 5570, 7130},  // 6: autopilot
    {8694, 9129, 10868, 13910},  // 7: autopilot
    {8694, 9129, 10868, 13910},  // 8: autopilot
    {8694, 9129, 10868, 13910},  // 9: autopilot
    {8694, 9129, 10868, 13910},  // 10: autopilot
    {8694, 9129, 10868, 13910},  // 11: autopilot
    {8694, 9129, 10868, 13910},  // 12: autopilot
    {8694, 9129, 10868, 13910},  // 13: autopilot
    {8694, 9129, 10868, 13910},  // 14: autopilot
    {12930, 13577, 16163, 20688},  // 15: autopilot
    {12930, 13577, 16163, 20688},  // 16: autopilot
    {12930, 13577, 16163, 20688},  // 17: autopilot
    {12930, 13577, 16163, 20688},  // 18: autopilot
    {12930, 13577, 16163, 20688},  // 19: autopilot
    {12930, 13577, 16163, 20688},  // 20: autopilot
    {12930, 13577, 16163, 20688},  // 21: autopilot
}};
// clang-format on
// clang-format off
inline constexpr std::array<MedalTimes, kLevelCount> kParkingMedals = {{
    {592, 622, 740, 947},  // 1: autopilot
    {602, 632, 753, 963},  // 2: autopilot
    {606, 636, 758, 970},  // 3: autopilot
    {3584, 3763, 4480, 5734},  // 4: by rule: 22 m at 5 km/h + 20 s
    {3728, 3914, 4660, 5965},  // 5: by rule: 24 m at 5 km/h + 20 s
    {362, 380, 453, 579},  // 6: autopilot
    {384, 403, 480, 614},  // 7: autopilot
    {3656, 3839, 4570, 5850},  // 8: by rule: 23 m at 5 km/h + 20 s
    {3584, 3763, 4480, 5734},  // 9: by rule: 22 m at 5 km/h + 20 s
    {3512, 3688, 4390, 5619},  // 10: by rule: 21 m at 5 km/h + 20 s
    {3080, 3234, 3850, 4928},  // 11: by rule: 15 m at 5 km/h + 20 s
    {3080, 3234, 3850, 4928},  // 12: by rule: 15 m at 5 km/h + 20 s
    {3080, 3234, 3850, 4928},  // 13: by rule: 15 m at 5 km/h + 20 s
    {3080, 3234, 3850, 4928},  // 14: by rule: 15 m at 5 km/h + 20 s
    {3080, 3234, 3850, 4928},  // 15: by rule: 15 m at 5 km/h + 20 s
    {4952, 5200, 6190, 7923},  // 16: by rule: 41 m at 5 km/h + 20 s
    {4952, 5200, 6190, 7923},  // 17: by rule: 41 m at 5 km/h + 20 s
    {4952, 5200, 6190, 7923},  // 18: by rule: 41 m at 5 km/h + 20 s
    {4808, 5048, 6010, 7693},  // 19: by rule: 39 m at 5 km/h + 20 s
    {4808, 5048, 6010, 7693},  // 20: by rule: 39 m at 5 km/h + 20 s
    {4952, 5200, 6190, 7923},  // 21: by rule: 41 m at 5 km/h + 20 s
}};
// clang-format on

}  // namespace levels
