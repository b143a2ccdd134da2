#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct StuntParts {
    platform::SceneObject& map;    // "StuntMap"
    platform::SceneObject& spawn;  // "StuntSpawn": the car is turned to face -z, down the ramps
};

// A walled pad of ramps west of the city; identity transform, like the race track.
StuntParts buildStuntMap(platform::Scene& scene);

}  // namespace scenes
