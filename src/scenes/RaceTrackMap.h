#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct RaceTrackParts {
    platform::SceneObject& map;    // "RaceTrackMap"
    platform::SceneObject& spawn;  // "RaceTrackSpawn": on the start line; the car is turned to face -x
};

// A closed circuit with barriers on both sides, east of the city. The map's own transform is
// the identity, so the spawn's local position is a world position, as the car's placement needs.
RaceTrackParts buildRaceTrackMap(platform::Scene& scene);

}  // namespace scenes
