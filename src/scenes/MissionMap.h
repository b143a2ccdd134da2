#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The mission map's ground level: every start of the mission list stands just above it.
inline constexpr float kMissionGround = 95;

struct MissionMapParts {
    platform::SceneObject& map;
    // The loops the suspects drive, by name: waypoints in driving order, on the right-hand lane.
    std::map<std::string, std::vector<glm::vec3>> routes;
};

// A 2 km open map around the mission list's starts: a ring of highway, a small town in the
// south-east, an industrial estate with a raised loading platform, farmland and hills, ringed by
// the same edge as the world's areas.
MissionMapParts buildMissionMap(platform::Scene& scene);

}  // namespace scenes
