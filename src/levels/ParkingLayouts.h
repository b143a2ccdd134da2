#pragma once
#include <array>

#include "levels/LevelList.h"

namespace levels {

// Something in the way of a parking level, placed on the lot (x, z in metres from the lot's
// centre, yaw in degrees about +y; a barrier's or wall's length lies along its own z).
struct ParkingObstacle {
    enum Kind { Cone, Barrier, ParkedCar, Wall };
    Kind kind;
    float x, z, yaw;
    float length;  // barriers and walls; cones and cars have their own size
};

inline constexpr int kMaxObstacles = 8;

struct LotPlace {
    float x, z, yaw;
};

// One parking level: the reward, the bay's margin (metres added to the width and length of the
// car as it looks), the bay (a car standing in it faces `yaw`), where the car starts, and the
// obstacles.
struct ParkingLayout {
    int gold;
    float margin;
    LotPlace bay;
    LotPlace start;
    int obstacleCount;
    std::array<ParkingObstacle, kMaxObstacles> obstacles;
};

// Level 1 at [0]. Levels 1-5 drive straight in, 6-10 reverse in, 11-15 park parallel between two
// cars against a wall, 16-21 turn tight out of a walled lane; the margin shrinks from 1.0 m to
// 0.7 m (0.5 m to 0.35 m on each side of the car) and the reward grows from 300 to 3,000. A
// barrier or wall that closes a bay stands on its painted edge, where the car's solid body stops
// with the paint 2 cm inside the bay.
// clang-format off
inline constexpr std::array<ParkingLayout, kLevelCount> kParkingLayouts = {{
    {300, 1, {-40, 6, 0}, {-40, -16, 0}, 5, {{{ParkingObstacle::Cone, -43.5, -5, 0, 0}, {ParkingObstacle::Cone, -36.5, -5, 0, 0}, {ParkingObstacle::Cone, -43.5, 0, 0, 0}, {ParkingObstacle::Cone, -36.5, 0, 0, 0}, {ParkingObstacle::Barrier, -40, 8.83, 90, 4}}}},
    {450, 0.985, {-30, 6, 0}, {-33, -16, 0}, 4, {{{ParkingObstacle::Cone, -32.17, 2.5, 0, 0}, {ParkingObstacle::Cone, -27.82, 2.5, 0, 0}, {ParkingObstacle::Cone, -30, -6, 0, 0}, {ParkingObstacle::Barrier, -30, 8.823, 90, 4}}}},
    {550, 0.97, {-20, 6, 0}, {-16, -16, 0}, 2, {{{ParkingObstacle::ParkedCar, -22.8, 6, 0, 0}, {ParkingObstacle::Barrier, -20, 8.815, 90, 5}}}},
    {700, 0.955, {-10, 6, 0}, {-10, -16, 0}, 4, {{{ParkingObstacle::ParkedCar, -12.78, 6, 0, 0}, {ParkingObstacle::ParkedCar, -7.22, 6, 0, 0}, {ParkingObstacle::Cone, -10, -6, 0, 0}, {ParkingObstacle::Barrier, -10, 8.808, 90, 7}}}},
    {850, 0.94, {0, 6, 0}, {-4, -18, 0}, 4, {{{ParkingObstacle::ParkedCar, -2.75, 6, 0, 0}, {ParkingObstacle::ParkedCar, 2.75, 6, 0, 0}, {ParkingObstacle::Barrier, -4, -6, 90, 6}, {ParkingObstacle::Barrier, 0, 8.8, 90, 7}}}},
    {1000, 0.925, {12, 6, 0}, {12, -3, 180}, 3, {{{ParkingObstacle::Wall, 12, 8.842, 90, 8}, {ParkingObstacle::Cone, 14.5, 1, 0, 0}, {ParkingObstacle::Cone, 9.5, 1, 0, 0}}}},
    {1100, 0.91, {22, 6, 0}, {22, -4, 180}, 3, {{{ParkingObstacle::Wall, 22, 8.835, 90, 8}, {ParkingObstacle::ParkedCar, 19.3, 6, 0, 0}, {ParkingObstacle::ParkedCar, 24.7, 6, 0, 0}}}},
    {1250, 0.895, {32, 6, 0}, {35, -5, 180}, 3, {{{ParkingObstacle::Wall, 32, 8.827, 90, 8}, {ParkingObstacle::ParkedCar, 29.32, 6, 0, 0}, {ParkingObstacle::ParkedCar, 34.67, 6, 0, 0}}}},
    {1400, 0.88, {42, 6, 0}, {36, -3, 90}, 4, {{{ParkingObstacle::Wall, 42, 8.82, 90, 8}, {ParkingObstacle::ParkedCar, 39.35, 6, 0, 0}, {ParkingObstacle::ParkedCar, 44.65, 6, 0, 0}, {ParkingObstacle::Cone, 49, -3, 0, 0}}}},
    {1500, 0.865, {50, 6, 0}, {44, -2, 90}, 6, {{{ParkingObstacle::Wall, 50, 8.812, 90, 8}, {ParkingObstacle::ParkedCar, 47.38, 6, 0, 0}, {ParkingObstacle::ParkedCar, 52.62, 6, 0, 0}, {ParkingObstacle::Cone, 44, -6, 0, 0}, {ParkingObstacle::Cone, 48, -6, 0, 0}, {ParkingObstacle::Cone, 52, -6, 0, 0}}}},
    {1650, 0.85, {-40, -20, 90}, {-26, -16, 270}, 3, {{{ParkingObstacle::ParkedCar, -46.25, -20, 90, 0}, {ParkingObstacle::ParkedCar, -33.75, -20, 90, 0}, {ParkingObstacle::Wall, -40, -21.505, 90, 22}}}},
    {1800, 0.835, {-20, -20, 90}, {-6, -16, 270}, 3, {{{ParkingObstacle::ParkedCar, -26.12, -20, 90, 0}, {ParkingObstacle::ParkedCar, -13.88, -20, 90, 0}, {ParkingObstacle::Wall, -20, -21.497, 90, 22}}}},
    {1900, 0.82, {0, -20, 90}, {14, -16, 270}, 3, {{{ParkingObstacle::ParkedCar, -6, -20, 90, 0}, {ParkingObstacle::ParkedCar, 6, -20, 90, 0}, {ParkingObstacle::Wall, 0, -21.49, 90, 22}}}},
    {2050, 0.805, {20, -20, 90}, {34, -16, 270}, 5, {{{ParkingObstacle::ParkedCar, 14.12, -20, 90, 0}, {ParkingObstacle::ParkedCar, 25.88, -20, 90, 0}, {ParkingObstacle::Wall, 20, -21.483, 90, 22}, {ParkingObstacle::Cone, 16, -12.5, 0, 0}, {ParkingObstacle::Cone, 24, -12.5, 0, 0}}}},
    {2200, 0.79, {40, -20, 90}, {54, -16, 270}, 5, {{{ParkingObstacle::ParkedCar, 34.25, -20, 90, 0}, {ParkingObstacle::ParkedCar, 45.75, -20, 90, 0}, {ParkingObstacle::Wall, 40, -21.475, 90, 22}, {ParkingObstacle::Cone, 36, -13, 0, 0}, {ParkingObstacle::Cone, 44, -13, 0, 0}}}},
    {2350, 0.775, {-33.117, 11, 90}, {-40, -22, 0}, 5, {{{ParkingObstacle::Wall, -44, -5, 0, 40}, {ParkingObstacle::Wall, -36, -7.91, 0, 34.17}, {ParkingObstacle::Wall, -37.17, 15, 90, 13.65}, {ParkingObstacle::Wall, -30.35, 12.09, 0, 5.82}, {ParkingObstacle::Wall, -33.17, 9.533, 90, 5.65}}}},
    {2450, 0.76, {-18.36, 11, 90}, {-25, -22, 0}, 5, {{{ParkingObstacle::Wall, -28.8, -5, 0, 40}, {ParkingObstacle::Wall, -21.2, -7.9, 0, 34.2}, {ParkingObstacle::Wall, -22.2, 15, 90, 13.2}, {ParkingObstacle::Wall, -15.6, 12.1, 0, 5.8}, {ParkingObstacle::Wall, -18.4, 9.54, 90, 5.6}}}},
    {2600, 0.745, {-3.553, 11, 90}, {-10, -22, 0}, 5, {{{ParkingObstacle::Wall, -13.65, -5, 0, 40}, {ParkingObstacle::Wall, -6.35, -7.89, 0, 34.23}, {ParkingObstacle::Wall, -7.22, 15, 90, 12.85}, {ParkingObstacle::Wall, -0.8, 12.11, 0, 5.78}, {ParkingObstacle::Wall, -3.57, 9.547, 90, 5.55}}}},
    {2750, 0.73, {-1.255, 11, 90}, {5, -22, 0}, 5, {{{ParkingObstacle::Wall, 8.5, -5, 0, 40}, {ParkingObstacle::Wall, 1.5, -7.88, 0, 34.25}, {ParkingObstacle::Wall, 2.25, 15, 90, 12.5}, {ParkingObstacle::Wall, -4, 12.12, 0, 5.75}, {ParkingObstacle::Wall, -1.25, 9.555, 90, 5.5}}}},
    {2850, 0.715, {13.887, 11, 90}, {20, -22, 0}, 5, {{{ParkingObstacle::Wall, 23.4, -5, 0, 40}, {ParkingObstacle::Wall, 16.6, -7.86, 0, 34.27}, {ParkingObstacle::Wall, 17.27, 15, 90, 12.25}, {ParkingObstacle::Wall, 11.15, 12.14, 0, 5.72}, {ParkingObstacle::Wall, 13.88, 9.562, 90, 5.45}}}},
    {3000, 0.7, {45.92, 11, 90}, {40, -22, 0}, 7, {{{ParkingObstacle::Wall, 36.75, -5, 0, 40}, {ParkingObstacle::Wall, 43.25, -7.85, 0, 34.3}, {ParkingObstacle::Wall, 42.7, 15, 90, 11.9}, {ParkingObstacle::Wall, 48.65, 12.15, 0, 5.7}, {ParkingObstacle::Wall, 45.95, 9.57, 90, 5.4}, {ParkingObstacle::Cone, 38.5, -8, 0, 0}, {ParkingObstacle::Cone, 41.5, 0, 0, 0}}}},
}};
// clang-format on

}  // namespace levels
