#pragma once
#include "scenes/LevelWiring.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The car's footprint the bays are sized from (its solid body), metres.
inline constexpr float kCarWidth = 1.8f;
inline constexpr float kCarLength = 4.4f;
// How far a corner sensor reaches past the margin into the bay: a car that sticks out of the
// bay by more than this loses the two corners on the far side.
inline constexpr float kCornerReach = 0.05f;

// "ParkLevel": the container of the 21 parking levels on the lot, carrying the world copy of
// ParkingLevels; "Level1Game" .. "Level21Game" below it, each with its "SpawnPoint", its
// "LevelNew" reward holder, its bay "Bay" (ParkScript, corner sensors "Corner1" .. "Corner4")
// and its obstacles, read from the layout table. Built inactive (mode 3 switches it on).
platform::SceneObject& buildParkingLevels(platform::Scene& scene, const LevelWiring& wiring);

}  // namespace scenes
