#include <string>

#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;

namespace {

constexpr float kStep = Time::kFixedStep;

// Kinematic bodies and static colliders sleep while no script moves them; what they overlap or
// touch must read the same as if they were awake.
class SleepingBodies : public testsupport::EngineFixture {
protected:
    ContactLog log;

    SceneObject& addZone(Scene& s, glm::vec3 at) {
        SceneObject& zone = s.create("Zone");
        zone.transform().setPosition(at);
        zone.add<BoxCollider>(glm::vec3(2.0f)).isTrigger = true;
        zone.add<ContactRecorder>(log);
        return zone;
    }
    // A proxy as the traffic uses: a kinematic body carrying only a trigger.
    SceneObject& addProxy(Scene& s, glm::vec3 at) {
        SceneObject& proxy = s.create("Proxy");
        proxy.transform().setPosition(at);
        proxy.add<RigidBody>().setKinematic(true);
        proxy.add<BoxCollider>(glm::vec3(1.0f)).isTrigger = true;
        return proxy;
    }
    void steps(int n) { frames(n, kStep); }
};

TEST_F(SleepingBodies, AStandingProxyKeepsStayingInAZone) {
    load([&](Scene& s) {
        addZone(s, glm::vec3(0));
        addProxy(s, glm::vec3(0));
    });
    steps(20);
    EXPECT_EQ(log.count("Zone enter Proxy"), 1);
    EXPECT_EQ(log.count("Zone stay Proxy"), 20);
}

// Each of these changes comes while the proxy stands asleep: the zone switched on over it, the
// zone moved onto it and away, the proxy teleported out and back in.
TEST_F(SleepingBodies, ChangesAroundAStandingProxyAreSeenAtTheNextStep) {
    SceneObject* zone = nullptr;
    SceneObject* proxy = nullptr;
    load([&](Scene& s) {
        zone = &addZone(s, glm::vec3(0));
        zone->setActive(false);
        proxy = &addProxy(s, glm::vec3(0));
    });
    steps(5);
    zone->setActive(true);
    steps(1);
    EXPECT_EQ(log.count("Zone enter Proxy"), 1);

    zone->transform().setPosition(glm::vec3(10, 0, 0));
    steps(1);
    EXPECT_EQ(log.count("Zone exit Proxy"), 1);
    steps(5);
    zone->transform().setPosition(glm::vec3(0));
    steps(1);
    EXPECT_EQ(log.count("Zone enter Proxy"), 2);

    steps(5);
    proxy->transform().setPosition(glm::vec3(0, 10, 0));
    steps(1);
    EXPECT_EQ(log.count("Zone exit Proxy"), 2);
    steps(5);
    proxy->transform().setPosition(glm::vec3(0));
    steps(1);
    EXPECT_EQ(log.count("Zone enter Proxy"), 3);
}

// A car that stood still pushes with the speed of its next move, not with one it had before it
// stopped, nor with the distance of all the steps it stood.
TEST_F(SleepingBodies, AKinematicBodyThatStoodPushesWithTheSpeedOfItsNextMove) {
    SceneObject* car = nullptr;
    RigidBody* crate = nullptr;
    load([&](Scene& s) {
        car = &s.create("Car");
        car->add<RigidBody>().setKinematic(true);
        car->add<BoxCollider>(glm::vec3(1.0f));
        SceneObject& box = s.create("Crate");
        box.transform().setPosition(glm::vec3(1.0f, 0, 0));
        box.add<BoxCollider>(glm::vec3(1.0f));
        crate = &box.add<RigidBody>();
        crate->setMass(1);
        crate->friction = 0;
    });
    engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    steps(60);
    EXPECT_NEAR(crate->velocity().x, 0.0f, 1e-3f);
    for (int i = 1; i <= 5; ++i) {
        car->transform().setPosition(glm::vec3(0.02f * static_cast<float>(i), 0, 0));  // 1 m/s
        steps(1);
    }
    EXPECT_GT(crate->velocity().x, 0.5f);
    EXPECT_LT(crate->velocity().x, 3.0f);
}

}  // namespace
