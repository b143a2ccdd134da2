#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "traffic/CityPlan.h"

namespace platform {
class SceneObject;
}

namespace scenes {

// One traffic car: its name, look, looped route (world points), where on the route it starts (a
// fraction of the loop's length) and its top speed.
struct TrafficCarSetup {
    std::string name;
    traffic::plan::CarKind kind;
    glm::vec4 paint;
    std::vector<glm::vec3> route;
    float start;
    float maxSpeed;
};

// Builds one traffic car below `holder` as buildTrafficCars describes, with its route and its
// activation pair; returns the car object.
platform::SceneObject& buildTrafficCar(platform::SceneObject& holder, const TrafficCarSetup& setup);

// The 32 traffic cars below `botCars`, "BotCars/BotAraba<k>/<name>" as the traffic-car names
// list them, each on its loop of the city plan. The car object bears the name, the tag
// "TutuklananCar", a kinematic body with a solid collider of its own, a solid child "Body" tagged
// "BotCar", a stop sensor "StopSensor" ahead of the bonnet, its driver `Waypoints` and a horn.
// Its route's waypoints are "BotAraba<k>/Route/WP<n>". Beside it, on "BotAraba<k>", the
// activation pair: `TrafficCarProxyKeeper` and the proxy "BotAraba<k>/Proxy" with `TrafficCarWakeTrigger`.
void buildTrafficCars(platform::SceneObject& botCars);

// The activation volumes tagged "BotCarEnable": one that rides on the player's car (on a child
// object of its own, "TrafficRange", so the car's "Player" tag stays on its body only), a few
// fixed ones in the city, and the taxi's own zone with `BotCarEnable`.
void buildTrafficActivation(platform::SceneObject& city, platform::SceneObject& playerCar,
                            platform::SceneObject& botCars);

}  // namespace scenes
