#include "scenes/TrafficLights.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "core/SceneNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"
#include "traffic/TrafficLight.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;
using traffic::TrafficLight;

// The zone's box: a lane wide, a car's height, 3 m along the lane. Its centre stands this high
// when it is in; the rail sits that far below it.
constexpr glm::vec3 kZoneSize{5, 2, 3};
constexpr float kZoneHeight = 1;
constexpr float kHeadHeight = 3.2f;

struct LampColour {
    const char* name;
    glm::vec4 lens;
};
constexpr LampColour kColours[3] = {
    {"Red", {1, 0.1f, 0.08f, 1}}, {"Yellow", {1, 0.75f, 0.1f, 1}}, {"Green", {0.15f, 1, 0.35f, 1}}};

Material& litLook(platform::Scene& scene, int c) {
    Material& m = sharedMaterial(scene, std::string("SignalLit") + kColours[c].name, kColours[c].lens);
    m.setColor("_EmissionColor", kColours[c].lens * 0.9f);
    return m;
}

Material& darkLook(platform::Scene& scene, int c) {
    return sharedMaterial(scene, std::string("SignalDark") + kColours[c].name,
                          kColours[c].lens * 0.18f + glm::vec4(0, 0, 0, 0.82f));
}

// One head of three lamps facing the approaching traffic (-z of the light); returns the lit lamps.
std::array<SceneObject*, 3> buildHead(SceneObject& light, const std::string& name, glm::vec3 at) {
    platform::Scene& scene = light.scene();
    SceneObject& head = addMeshPart(light, name, Mesh::box({0.4f, 1.1f, 0.3f}),
                                    sharedMaterial(scene, "SignalHousing", {0.1f, 0.1f, 0.1f, 1}), at);
    std::array<SceneObject*, 3> lit{};
    for (int c = 0; c < 3; ++c) {
        const glm::vec3 lens{0, 0.35f - 0.35f * static_cast<float>(c), -0.16f};
        addMeshPart(head, std::string(kColours[c].name) + "Lens", Mesh::cylinder(0.26f, 0.02f), darkLook(scene, c),
                    lens, {90, 0, 0});
        SceneObject& lamp = addMeshPart(head, kColours[c].name, Mesh::cylinder(0.28f, 0.03f), litLook(scene, c),
                                        lens - glm::vec3(0, 0, 0.01f), {90, 0, 0});
        lamp.setActive(false);
        lit[static_cast<std::size_t>(c)] = &lamp;
    }
    return lit;
}

}  // namespace

SceneObject& buildTrafficLight(SceneObject& parent, const traffic::LaneGraph::Approach& ap, int index) {
    platform::Scene& scene = parent.scene();
    // The light faces the traffic: its +z runs with the traffic, so the heads look back along -z.
    const float yaw = glm::degrees(std::atan2(ap.heading.x, ap.heading.z));
    SceneObject& light = addEmpty(parent, "Light" + std::to_string(index), ap.pole, {0, yaw, 0});
    Material& steel = sharedMaterial(scene, "SignalPole", {0.25f, 0.26f, 0.28f, 1});
    addMeshPart(light, "Pole", Mesh::cylinder(0.18f, kHeadHeight + 0.6f), steel, {0, (kHeadHeight + 0.6f) / 2, 0});
    // One head on the pole, one on an arm over the lane's middle (the light's local -x: the pole
    // stands on the kerb to the lane's right).
    const float overLane = -(traffic::LaneGraph::kPoleFromRoadMiddle - traffic::plan::kLaneOffset);
    addMeshPart(light, "Arm", Mesh::box({-overLane, 0.12f, 0.12f}), steel, {overLane / 2, kHeadHeight + 1.5f, 0});
    const auto low = buildHead(light, "Head", {0, kHeadHeight, -0.2f});
    const auto high = buildHead(light, "Head2", {overLane, kHeadHeight + 1.0f, 0});

    // The rail below the zone's place, turned so that its local +z points straight up.
    const glm::vec3 railAt =
        light.transform().inverseTransformPoint(ap.stopZone + glm::vec3(0, kZoneHeight - TrafficLight::kZoneIn, 0));
    SceneObject& rail = addEmpty(light, "ZoneRail", railAt, {-90, 0, 0});
    const bool startsRed = ap.onAvenue;
    SceneObject& zone =
        addEmpty(rail, "TrafikDur", {0, 0, startsRed ? TrafficLight::kZoneIn : TrafficLight::kZoneOut}, {90, 0, 0});
    zone.setTag(std::string(core::names::kTagTrafikDur));
    auto& box = zone.add<platform::BoxCollider>(kZoneSize);
    box.isTrigger = true;

    TrafficLight& script = startsRed ? static_cast<TrafficLight&>(light.add<traffic::TrafikIsik>())
                                     : static_cast<TrafficLight&>(light.add<traffic::GreenFirstTrafficLight>());
    script.red = low[0];
    script.red2 = high[0];
    script.yellow = low[1];
    script.yellow2 = high[1];
    script.green = low[2];
    script.green2 = high[2];
    script.TrafikDur = zone;
    (startsRed ? low[0] : low[2])->setActive(true);
    (startsRed ? high[0] : high[2])->setActive(true);
    return light;
}

void buildTrafficLights(SceneObject& city) {
    SceneObject& lights = addEmpty(city, "TrafficLights", {0, 0, 0});
    int n = 0;
    for (const auto& ap : traffic::LaneGraph::approaches()) buildTrafficLight(lights, ap, ++n);
}

}  // namespace scenes
