#include "scenes/TrafficCars.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "scenes/CollisionLayers.h"
#include "scenes/SceneParts.h"
#include "scenes/TrafficCarModel.h"
#include "traffic/BotCarEnable.h"
#include "traffic/LaneGraph.h"
#include "traffic/TrafficCarProxyKeeper.h"
#include "traffic/TrafficCarWakeTrigger.h"
#include "traffic/Waypoints.h"

namespace scenes {
namespace {

using platform::SceneObject;
using traffic::LaneGraph;
namespace names = core::names;

// The stop sensor reaches this far ahead of the bonnet: at city speed the car brakes to a stop
// about a car length behind what it saw, creeping it stops a little further back. It is no wider
// than a car, so nothing in the next lane or on the pavement reaches it.
constexpr float kSensorReach = 7;
constexpr float kSensorWidth = 2;
constexpr float kSensorHeight = 1.6f;
constexpr float kTurnRate = 4;  // DonusHizi: a car is square to its lane again soon after a turn

// The fixed activation volumes keep the middle of the city living: two crossed bands, one over
// streets 1 to 4 from edge to edge and one over avenues 1 to 4, so every loop that keeps to the
// middle or to the edge strips beside it stays awake, and only the outer corners sleep. The
// volumes meet only the proxies (and the zones that react to anything), so they cost nothing
// while no proxy moves; the one that rides on the player's car reaches only a little past the
// 100 m view: a car that drives out of it goes to sleep out of sight.
// clang-format off
constexpr glm::vec3 kFixedVolumes[][2] = {
    {{30, 5, 60}, {620, 10, 380}},
    {{30, 5, 60}, {380, 10, 620}},
};
// clang-format on
constexpr glm::vec3 kTravellingVolume{240, 30, 240};
// The taxi's zone: the street north of the square, on its loop.
constexpr glm::vec3 kTaxiZone[2] = {{30, 5, 120}, {140, 10, 30}};

platform::BoxCollider& addBox(SceneObject& o, glm::vec3 size, glm::vec3 center, bool trigger) {
    auto& box = o.add<platform::BoxCollider>(size);
    box.center = center;
    box.isTrigger = trigger;
    return box;
}

void addRoute(SceneObject& parent, traffic::Waypoints& driver, const std::vector<glm::vec3>& points) {
    SceneObject& route = addEmpty(parent, "Route", {0, 0, 0});
    int n = 0;
    for (const glm::vec3& p : points) driver.waypoints.emplace_back(addEmpty(route, "WP" + std::to_string(++n), p));
}

SceneObject& addVolume(SceneObject& parent, std::string name, glm::vec3 centre, glm::vec3 size) {
    SceneObject& volume = addEmpty(parent, std::move(name), centre);
    volume.setTag(std::string(names::kTagBotCarEnable));
    auto& box = addBox(volume, size, glm::vec3(0), true);
    box.layer = layers::kActivation;
    box.meets = layers::kActivationMeets;
    return volume;
}

}  // namespace

SceneObject& buildTrafficCar(SceneObject& holder, const TrafficCarSetup& setup) {
    SceneObject& car = holder.addChild(setup.name);
    car.setTag(std::string(names::kTagTutuklananCar));
    const LaneGraph::Placement at = LaneGraph::placeOnLoop(setup.route, setup.start);
    car.transform().setPosition(at.position);
    car.transform().lookAt(at.position + at.heading);

    const TrafficCarParts model = buildTrafficCarModel(car, setup.kind, setup.paint);
    const glm::vec3 size = model.size;
    auto& body = car.add<platform::RigidBody>();
    body.setKinematic(true);
    body.setMass(1200);
    addBox(car, size, {0, size.y / 2, 0}, false);
    SceneObject& solid = addEmpty(car, "Body", {0, 0, 0});
    solid.setTag(std::string(names::kTagBotCar));
    addBox(solid, size - glm::vec3(0.1f), {0, size.y / 2, 0}, false);
    SceneObject& sensor = addEmpty(car, "StopSensor", {0, 0, 0});
    auto& reach = addBox(sensor, {kSensorWidth, kSensorHeight, kSensorReach},
                         {0, 0.3f + kSensorHeight / 2, size.z / 2 + kSensorReach / 2}, true);
    reach.layer = layers::kStopSensor;
    reach.meets = layers::kStopSensorMeets;

    auto& driver = car.add<traffic::Waypoints>();
    driver.maxSpeed = setup.maxSpeed;
    driver.speed = setup.maxSpeed;
    driver.DonusHizi = kTurnRate;
    driver.tekerYaricap = model.wheelRadius;
    for (const auto& wheel : model.wheels) driver.tekerler.push_back(wheel);
    auto& horn = car.add<platform::SoundSource>();
    horn.clip = "horn";
    driver.horn = horn;
    addRoute(holder, driver, setup.route);
    driver.startAt(at.next);

    SceneObject& proxy = addEmpty(holder, "Proxy", at.position);
    proxy.add<platform::RigidBody>().setKinematic(true);
    auto& range = addBox(proxy, glm::vec3(1), {0, 0.5f, 0}, true);
    range.layer = layers::kProxy;
    range.meets = layers::kProxyMeets;
    proxy.add<traffic::TrafficCarWakeTrigger>().yee = car;
    auto& keeper = holder.add<traffic::TrafficCarProxyKeeper>();
    keeper.ColliderYee = proxy;
    keeper.yee = car;
    return car;
}

void buildTrafficCars(SceneObject& botCars) {
    for (std::size_t i = 0; i < names::kTrafficCarNames.size(); ++i) {
        const traffic::plan::CarRoute& plan = traffic::plan::kCarRoutes[i];
        const std::string name(names::kTrafficCarNames[i]);
        SceneObject& holder =
            addEmpty(botCars, "BotAraba" + std::to_string(names::trafficCarParentNumber(name)), {0, 0, 0});
        buildTrafficCar(holder,
                        {name, plan.kind, plan.paint, LaneGraph::carLoop(plan.loop), plan.start, plan.maxSpeed});
    }
}

void buildTrafficActivation(SceneObject& city, SceneObject& playerCar, SceneObject& botCars) {
    addVolume(playerCar, "TrafficRange", {0, 0, 0}, kTravellingVolume);
    SceneObject& fixed = addEmpty(city, "TrafficZones", {0, 0, 0});
    int n = 0;
    for (const auto& [centre, size] : kFixedVolumes) addVolume(fixed, "Zone" + std::to_string(++n), centre, size);
    SceneObject& taxiZone = addEmpty(fixed, "TaxiZone", kTaxiZone[0]);
    addBox(taxiZone, kTaxiZone[1], glm::vec3(0), true).layer = layers::kWatcher;
    taxiZone.add<traffic::BotCarEnable>().botCar1 = botCars.child("BotAraba1/" + std::string(names::kTaxiName));
}

}  // namespace scenes
