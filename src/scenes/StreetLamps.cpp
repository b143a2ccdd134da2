#include "scenes/StreetLamps.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"
#include "traffic/CityPlan.h"
#include "traffic/LaneGraph.h"
#include "traffic/SokakLambasi.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;
using traffic::LaneGraph;
using namespace traffic::plan;

constexpr float kPoleHeight = 6;
constexpr float kKerbSetBack = 0.7f;  // from the kerb's edge onto the pavement

// One lamp standing on the pavement at `at`, its arm reaching out over the road towards `road`.
void buildLamp(SceneObject& parent, int n, glm::vec3 at, glm::vec3 towardsRoad) {
    platform::Scene& scene = parent.scene();
    const float yaw = glm::degrees(std::atan2(towardsRoad.x, towardsRoad.z));
    SceneObject& lamp = addEmpty(parent, "Lamp" + std::to_string(n), at + glm::vec3(0, kKerbHeight, 0), {0, yaw, 0});
    auto& body = lamp.add<platform::RigidBody>();
    body.setMass(90);
    // A footing that grips and a centre of mass up the pole, so a bumper's push tips it over
    // instead of sliding it along the pavement.
    body.setCenterOfMass({0, 2, 0});
    body.friction = 1.5f;
    auto& footing = lamp.add<platform::BoxCollider>(glm::vec3(0.6f, 0.3f, 0.6f));
    footing.center = {0, 0.15f, 0};
    platform::Material& steel = sharedMaterial(scene, "LampPole", {0.2f, 0.22f, 0.22f, 1});
    SceneObject& pole = addMeshPart(lamp, "Pole", Mesh::cylinder(0.16f, kPoleHeight), steel, {0, kPoleHeight / 2, 0});
    pole.add<platform::BoxCollider>(glm::vec3(0.16f, kPoleHeight, 0.16f));
    addMeshPart(lamp, "Base", Mesh::box({0.6f, 0.3f, 0.6f}),
                sharedMaterial(scene, "LampBase", {0.45f, 0.45f, 0.45f, 1}), {0, 0.15f, 0});
    addMeshPart(lamp, "Arm", Mesh::box({0.1f, 0.1f, 1.6f}), steel, {0, kPoleHeight, 0.8f});
    auto& glow = sharedMaterial(scene, "LampGlow", {1, 0.95f, 0.8f, 1});
    glow.setColor("_EmissionColor", {0.55f, 0.5f, 0.38f, 0});
    addMeshPart(lamp, "Head", Mesh::box({0.4f, 0.15f, 0.6f}), glow, {0, kPoleHeight - 0.08f, 1.5f});
    lamp.add<traffic::SokakLambasi>();
}

}  // namespace

void buildStreetLamps(SceneObject& city) {
    SceneObject& lamps = addEmpty(city, "StreetLamps", {0, 0, 0});
    int n = 0;
    const float out = kRoadHalfWidth + kKerbSetBack;
    auto pair = [&](glm::vec3 a, glm::vec3 b) {
        const glm::vec3 mid = (a + b) / 2.0f;
        const glm::vec3 side = LaneGraph::rightOf(glm::normalize(b - a));
        buildLamp(lamps, ++n, mid + side * out, -side);
        buildLamp(lamps, ++n, mid - side * out, side);
    };
    for (int i = 0; i < kAvenues; ++i)
        for (int j = 0; j < kStreets; ++j) {
            if (j + 1 < kStreets) pair(LaneGraph::junction(i, j), LaneGraph::junction(i, j + 1));
            if (i + 1 < kAvenues) pair(LaneGraph::junction(i, j), LaneGraph::junction(i + 1, j));
        }
}

}  // namespace scenes
