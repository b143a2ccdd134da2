#pragma once
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "scenes/TrafficCars.h"
#include "support/EngineFixture.h"
#include "traffic/Waypoints.h"

namespace testsupport {

// Traffic cars of the real builder on straight routes along +x (the lane at z = 0), woken by
// hand since no activation volume reaches them, and boxes that stand in for stop causes.
class TrafficFixture : public EngineFixture {
protected:
    // A car whose route runs from x = -1000 to x = 1000 and back, placed at `x` heading +x.
    static platform::SceneObject& car(platform::Scene& s, const std::string& name, float x, float maxSpeed = 13) {
        platform::SceneObject& holder = s.create("BotAraba" + name);
        const float start = (x + 1000) / 4000;
        return scenes::buildTrafficCar(
            holder,
            {name, traffic::plan::CarKind::Saloon, {1, 1, 1, 1}, {{-1000, 0, 0}, {1000, 0, 0}}, start, maxSpeed});
    }
    // A static box with a tag at x (1 m on a side, standing on the road), a trigger if asked.
    static platform::SceneObject& cause(platform::Scene& s, const std::string& tag, float x, bool trigger = false) {
        platform::SceneObject& o = s.create("Cause" + tag);
        o.setTag(tag);
        o.transform().setPosition({x, 0, 0});
        auto& box = o.add<platform::BoxCollider>(glm::vec3(1));
        box.center = {0, 0.5f, 0};
        box.isTrigger = trigger;
        return o;
    }
    static traffic::Waypoints& driver(platform::Scene& s, const std::string& name) {
        platform::SceneObject* o = s.findAny("BotAraba" + name + "/" + name);
        o->setActive(true);
        return *o->get<traffic::Waypoints>();
    }
    static float x(const traffic::Waypoints& d) { return d.object().transform().position().x; }
};

}  // namespace testsupport
