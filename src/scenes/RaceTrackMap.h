#pragma once
#include <glm/vec3.hpp>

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

// A point of the circuit's centre line, `metres` along the driving direction from the spawn
// (wrapping every lap), and the heading there (degrees about +y, 0 = +z).
struct RaceTrackPose {
    glm::vec3 position;
    float heading;
};
RaceTrackPose raceTrackPose(float metres);
float raceTrackLapLength();
// How far behind the spawn the start line lies, in metres.
inline constexpr float kStartLineBehindSpawn = 8;

}  // namespace scenes
