#pragma once
#include "scenes/LevelWiring.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// "CheckpointLevel": the container of the 21 checkpoint levels in the city, carrying the world
// copy of CheckpointLevels; "Level1Game" .. "Level21Game" below it, each with its "SpawnPoint"
// and its chain of gates, read from the route table. Built inactive, as the world scene manager
// switches it on in mode 5.
platform::SceneObject& buildCityCheckpointLevels(platform::Scene& scene, const LevelWiring& wiring, GateList& gates);

}  // namespace scenes
