#include "scenes/StuntMap.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;

constexpr glm::vec3 kCentre{-600, 0, 0};
constexpr glm::vec2 kPad{160, 320};  // x, z
constexpr float kRampThickness = 0.6f;

// A ramp is a tilted slab whose low edge rests on the ground; a positive pitch raises its -z
// end, so it is climbed driving towards -z (away from the spawn), a negative one the other way.
struct Ramp {
    float x, z;  // centre of its footprint, from the pad's centre
    float width, length;
    float pitch;  // degrees
};
// clang-format off
constexpr Ramp kRamps[] = {
    {0, 100, 12, 20, 12},    {0, 60, 12, 16, -10},  // a kicker and its landing
    {-40, 40, 10, 24, 18},   {40, 40, 10, 24, 18},
    {0, -20, 16, 30, 22},    {0, -70, 16, 26, -14},
    {-45, -110, 10, 18, 28}, {45, -110, 10, 18, 8},
};
// clang-format on

void addRamp(SceneObject& parent, int index, const Ramp& r, Material& look) {
    const float a = glm::radians(std::abs(r.pitch));
    const float y = r.length / 2 * std::sin(a) - kRampThickness / 2 * std::cos(a) + 0.05f;
    addSolidBox(parent, "Ramp" + std::to_string(index), {r.width, kRampThickness, r.length}, look,
                kCentre + glm::vec3(r.x, y, r.z), {r.pitch, 0, 0});
}

}  // namespace

StuntParts buildStuntMap(platform::Scene& scene) {
    SceneObject& map = scene.create("StuntMap");
    addMeshPart(map, "Pad", Mesh::box({kPad.x, 0.02f, kPad.y}),
                makeMaterial(scene, "StuntPad", {0.3f, 0.3f, 0.32f, 1}, "asphalt"), kCentre + glm::vec3(0, 0.01f, 0));
    Material& rampLook = makeMaterial(scene, "Ramp", {0.95f, 0.55f, 0.1f, 1}, "checker");
    SceneObject& ramps = addEmpty(map, "Ramps", {0, 0, 0});
    int n = 0;
    for (const Ramp& r : kRamps) addRamp(ramps, ++n, r, rampLook);
    Material& wall = makeMaterial(scene, "StuntWall", {0.2f, 0.25f, 0.7f, 1});
    SceneObject& walls = addEmpty(map, "Walls", {0, 0, 0});
    addSolidBox(walls, "North", {kPad.x, 2, 1}, wall, kCentre + glm::vec3(0, 1, -kPad.y / 2));
    addSolidBox(walls, "South", {kPad.x, 2, 1}, wall, kCentre + glm::vec3(0, 1, kPad.y / 2));
    addSolidBox(walls, "West", {1, 2, kPad.y}, wall, kCentre + glm::vec3(-kPad.x / 2, 1, 0));
    addSolidBox(walls, "East", {1, 2, kPad.y}, wall, kCentre + glm::vec3(kPad.x / 2, 1, 0));
    SceneObject& spawn = addEmpty(map, "StuntSpawn", kCentre + glm::vec3(0, 0.6f, 140));
    return {map, spawn};
}

}  // namespace scenes
