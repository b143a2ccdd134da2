/*
 * Checks how rigid bodies move over a counted number of physics steps: frozen and released by the
 * kinematic switch, teleported by a transform write, pushed by a scripted body and driven into a
 * building. Each test builds its scene in load, changes the body or the gravity once the scene is
 * running, steps, and compares position, velocity or the contact log with figures worked out by
 * hand. Those figures rest on a fixed step of 0.02 s, so another step length needs new ones.
 */
#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;
using physicstest::StepMover;

namespace {

class BodyMotion : public testsupport::EngineFixture {
protected:
    // Each frame lasts exactly one fixed step, so n counts physics steps and 50 of them make a
    // second.
    void steps(int n) { frames(n, Time::kFixedStep); }
    static RigidBody& addCrate(Scene& s, const char* name, glm::vec3 at) {
        SceneObject& o = s.create(name);
        o.transform().setPosition(at);
        o.add<BoxCollider>(glm::vec3(1.0f));
        RigidBody& b = o.add<RigidBody>();
        b.setMass(20);
        return b;
    }
};

TEST_F(BodyMotion, TheKinematicSwitchFreezesAMovingBodyAndReleasesItAtRest) {
    RigidBody* crate = nullptr;
    load([&](Scene& s) { crate = &addCrate(s, "Crate", glm::vec3(0, 100, 0)); });
    crate->setVelocity(glm::vec3(10, 0, 0));
    steps(10);
    const glm::vec3 frozenAt = crate->transform().position();
    // Ten steps are 0.2 s, so 10 m/s carries the crate about 2 m.
    EXPECT_GT(frozenAt.x, 1.5f);
    EXPECT_LT(frozenAt.y, 100.0f);

    crate->setKinematic(true);
    steps(25);
    EXPECT_EQ(crate->transform().position(), frozenAt);
    EXPECT_EQ(crate->velocity(), glm::vec3(0.0f));

    crate->setKinematic(false);
    steps(10);
    const glm::vec3 released = crate->transform().position();
    EXPECT_NEAR(released.x, frozenAt.x, 1e-3f) << "released at rest, not with its old velocity";
    // Falling again: 0.5 g t² over 0.2 s is about 0.2 m.
    EXPECT_NEAR(frozenAt.y - released.y, 0.2f, 0.03f);
    // From rest, 0.2 s of gravity gives about 1.96 m/s downwards.
    EXPECT_LT(crate->velocity().y, -1.5f);
}

TEST_F(BodyMotion, WritingADynamicBodysTransformTeleportsItKeepingItsVelocity) {
    RigidBody* crate = nullptr;
    load([&](Scene& s) { crate = &addCrate(s, "Crate", glm::vec3(0, 100, 0)); });
    engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    crate->setVelocity(glm::vec3(0, 0, 5));
    steps(2);
    crate->transform().setPosition(glm::vec3(30, 10, 0));
    steps(1);
    EXPECT_NEAR(crate->transform().position().x, 30.0f, 1e-4f);
    // The write also replaced the 0.1 m per step covered before it, so z holds one step's travel:
    // 5 m/s for 0.02 s.
    EXPECT_NEAR(crate->transform().position().z, 0.1f, 1e-3f);
    EXPECT_NEAR(crate->velocity().z, 5.0f, 1e-3f);
}

TEST_F(BodyMotion, AKinematicBodyMovedByItsScriptPushesADynamicOne) {
    RigidBody* crate = nullptr;
    SceneObject* pusher = nullptr;
    load([&](Scene& s) {
        s.create("Ground").add<GroundCollider>();
        crate = &addCrate(s, "Crate", glm::vec3(3, 0.5f, 0));
        pusher = &s.create("Truck");
        pusher->transform().setPosition(glm::vec3(0, 0.5f, 0));
        pusher->add<RigidBody>().setKinematic(true);
        pusher->add<BoxCollider>(glm::vec3(1.0f, 1.0f, 2.0f));
        pusher->add<StepMover>(glm::vec3(0.1f, 0, 0));  // 5 m/s
    });
    steps(100);
    // The truck went 10 m; the crate is in front of it and was never passed through.
    EXPECT_NEAR(pusher->transform().position().x, 10.0f, 1e-3f);
    // The truck's front face ends at 10 + 0.5 = 10.5, so the crate's centre must lie beyond it.
    EXPECT_GT(crate->transform().position().x, 10.5f);
}

TEST_F(BodyMotion, CollisionEnterOncePerContactStartWithABuilding) {
    ContactLog log;
    RigidBody* car = nullptr;
    load([&](Scene& s) {
        SceneObject& building = s.create("Block");
        building.setTag("Bina");
        building.transform().setPosition(glm::vec3(0, 0, 10));
        building.add<BoxCollider>(glm::vec3(10, 10, 2));
        SceneObject& c = s.create("Car");
        c.add<BoxCollider>(glm::vec3(2, 1.5f, 4));
        c.add<ContactRecorder>(log);
        car = &c.add<RigidBody>();
        car->setMass(1200);
    });
    engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    // The car's front is at z = 2 and the building's near face at z = 9, so the 7 m take about 35
    // of the 60 steps.
    car->setVelocity(glm::vec3(0, 0, 10));
    steps(60);
    EXPECT_EQ(log.count("Car collision Block"), 1);
    EXPECT_EQ(log.count("Block collision Car"), 0) << "the building has no script";
    // Pulled away and driven in again: a new contact.
    car->transform().setPosition(glm::vec3(0, 0, 0));
    // The drive back again takes about 35 steps. It must outlast PhysicsWorld::kApartSteps, or the
    // old contact would still be held and no second collision reported.
    car->setVelocity(glm::vec3(0, 0, 10));
    steps(60);
    EXPECT_EQ(log.count("Car collision Block"), 2);
}

}  // namespace
