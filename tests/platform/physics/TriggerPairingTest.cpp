#include <string>
#include <vector>

#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;
using physicstest::StepMover;

namespace {

constexpr float kStep = Time::kFixedStep;

class TriggerPairing : public testsupport::EngineFixture {
protected:
    ContactLog log;

    // A 2 m trigger cube at the origin, watched by a recorder.
    SceneObject& addZone(Scene& s, const std::string& name = "Zone") {
        SceneObject& zone = s.create(name);
        zone.add<BoxCollider>(glm::vec3(2.0f)).isTrigger = true;
        zone.add<ContactRecorder>(log);
        return zone;
    }
    // A kinematic 1 m box that moves 0.25 m along +x each step.
    SceneObject& addMovingKinematic(Scene& s, const std::string& name, glm::vec3 at) {
        SceneObject& car = s.create(name);
        car.transform().setPosition(at);
        car.add<RigidBody>().setKinematic(true);
        car.add<BoxCollider>(glm::vec3(1.0f));
        car.add<ContactRecorder>(log);
        car.add<StepMover>(glm::vec3(0.25f, 0, 0));
        return car;
    }
    void steps(int n) { frames(n, kStep); }
};

TEST_F(TriggerPairing, KinematicBoxThroughStaticTriggerEntersStaysOnEveryStepAndExitsOnce) {
    load([&](Scene& s) {
        addZone(s);
        addMovingKinematic(s, "Car", glm::vec3(-3, 0, 0));
    });
    // Overlap while the box centre is within 1.5 m of the zone centre: x from -1.5 to 1.5.
    steps(30);
    ASSERT_GE(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "Zone enter Car");
    EXPECT_EQ(log.lines[1], "Car enter Zone");
    EXPECT_EQ(log.lines[2], "Zone stay Car");
    EXPECT_EQ(log.lines[3], "Car stay Zone");
    EXPECT_EQ(log.count("Zone enter Car"), 1);
    EXPECT_EQ(log.count("Zone exit Car"), 1);
    EXPECT_EQ(log.count("Car exit Zone"), 1);
    // 3 m of overlap at 0.25 m a step, give or take the boundary steps.
    EXPECT_NEAR(log.count("Zone stay Car"), 12, 1);
    EXPECT_EQ(log.count("Zone stay Car"), log.count("Car stay Zone"));
    EXPECT_EQ(log.lines.back(), "Car exit Zone");
}

TEST_F(TriggerPairing, KinematicSensorMeetsAStaticSolidAndAnotherKinematicBody) {
    load([&](Scene& s) {
        // A traffic car with a sensor child ahead of it.
        SceneObject& car = addMovingKinematic(s, "Traffic", glm::vec3(-6, 0, 0));
        SceneObject& sensor = car.addChild("Sensor");
        sensor.transform().setLocalPosition(glm::vec3(1.5f, 0, 0));
        sensor.add<BoxCollider>(glm::vec3(1.0f)).isTrigger = true;
        sensor.add<ContactRecorder>(log);
        SceneObject& stopZone = s.create("Wall");
        stopZone.add<BoxCollider>(glm::vec3(0.5f));
        stopZone.add<ContactRecorder>(log);
        SceneObject& other = s.create("Parked");
        other.transform().setPosition(glm::vec3(4, 0, 0));
        other.add<RigidBody>().setKinematic(true);
        other.add<BoxCollider>(glm::vec3(1.0f));
        other.add<ContactRecorder>(log);
    });
    steps(60);
    // The sensor reports both, to itself and to its car's object; the body's own solid never
    // pairs with it, and two kinematic solids (or a kinematic and a static one) never collide.
    for (const char* other : {"Wall", "Parked"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(log.count(std::string("Sensor enter ") + other), 1);
        EXPECT_EQ(log.count(std::string("Traffic enter ") + other), 1);
        EXPECT_EQ(log.count(std::string("Sensor exit ") + other), 1);
        EXPECT_EQ(log.count(std::string(other) + " enter Sensor"), 1);
    }
    for (const std::string& line : log.lines) {
        const bool ownPair = line.find("Sensor") != std::string::npos && line.find("Traffic") != std::string::npos;
        EXPECT_FALSE(ownPair) << "the car's own sensor paired with it: " << line;
        EXPECT_EQ(line.find("collision"), std::string::npos) << line;
    }
}

TEST_F(TriggerPairing, StaticTriggerNeverPairsWithStaticSolids) {
    load([&](Scene& s) {
        addZone(s);
        s.create("Kerb").add<BoxCollider>(glm::vec3(1.0f));
        addZone(s, "OtherZone");
    });
    steps(5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TriggerPairing, ADynamicBodyMadeKinematicInsideATriggerKeepsStaying) {
    RigidBody* body = nullptr;
    load([&](Scene& s) {
        addZone(s);
        SceneObject& box = s.create("Crate");
        box.add<ContactRecorder>(log);
        box.add<SphereCollider>(0.3f);
        body = &box.add<RigidBody>();
    });
    engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    steps(3);
    body->setKinematic(true);
    steps(3);
    body->setKinematic(false);
    steps(3);
    EXPECT_EQ(log.count("Zone enter Crate"), 1);
    EXPECT_EQ(log.count("Zone stay Crate"), 9);
    EXPECT_EQ(log.count("Zone exit Crate"), 0);
}

}  // namespace
