#pragma once
#include "scenes/LevelWiring.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// How far a car may stick out of its bay, as it looks, and still touch all four corner sensors:
// one that sticks out by more loses the two corners on the far side.
inline constexpr float kCornerReach = 0.05f;

// "ParkLevel": the container of the 21 parking levels on the lot, carrying the world copy of
// ParkingLevels; "Level1Game" .. "Level21Game" below it, each with its "SpawnPoint", its
// "LevelNew" reward holder, its bay "Bay" (ParkScript, corner sensors "Corner1" .. "Corner4")
// and its obstacles, read from the layout table. Built inactive (mode 3 switches it on); when
// it starts, a banner in `captions` (a layer of the driving screen) says what to do.
platform::SceneObject& buildParkingLevels(platform::Scene& scene, const LevelWiring& wiring,
                                          platform::SceneObject& captions);

}  // namespace scenes
