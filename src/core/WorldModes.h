#pragma once
#include <array>
#include <optional>

namespace core {

// Where the world scene puts the player car when a mode starts.
enum class CarPlacement {
    Stay,             // where the scene built it
    RaceTrackSpawn,   // local position of the race-track start, then a quarter turn left (270°)
    StuntSpawn,       // local position of the stunt start, then a half turn (180°)
    TaggedSpawnPoint  // world position and rotation of the active object tagged "SpawnPoint"
};

// What the world scene switches on for one value of "StartGO"; every area not listed on is off.
struct WorldMode {
    int startGO;
    bool parkingMap;
    bool stuntMap;
    bool parkLevel;
    bool checkpointLevel;
    bool raceTrackMap;
    bool genelMap;
    bool botCars;
    CarPlacement placement;
    float turnDegrees;  // about the car's own vertical axis, after placing it
    float farClip;      // the main camera's far clipping distance, world units
};

// clang-format off
inline constexpr std::array<WorldMode, 5> kWorldModes = {{
    // StartGO parking stunt  parkLv checkLv track  city   traffic
    {1, false, false, false, false, false, true, true, CarPlacement::Stay, 0, 100},
    {2, false, false, false, false, true, false, false, CarPlacement::RaceTrackSpawn, 270, 300},
    {3, true, false, true, false, false, false, false, CarPlacement::TaggedSpawnPoint, 0, 300},
    {4, false, true, false, false, false, false, false, CarPlacement::StuntSpawn, 180, 300},
    {5, false, false, false, true, false, true, true, CarPlacement::TaggedSpawnPoint, 0, 100},
}};
// clang-format on

// The mode of a stored "StartGO", or none for any value outside 1..5.
inline std::optional<WorldMode> worldMode(int startGO) {
    for (const WorldMode& m : kWorldModes)
        if (m.startGO == startGO) return m;
    return std::nullopt;
}

}  // namespace core
