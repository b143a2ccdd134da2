/*
 * Drives a car at full throttle into a wall, once with damage off and once with it switched on,
 * and compares two parts hung on the car: one at the nose, which meets the wall, and one at the
 * tail. Each pass unloads the scenes and loads a new car, so no dent or lost power carries over.
 */
#include "CarFixture.h"
#include "platform/physics/BoxCollider.h"

using namespace platform;
using namespace platform::carkit;

namespace {

class CarDamage : public cartest::CarFixture {};

TEST_F(CarDamage, AHardHitDentsTheStruckSideAndCostsPowerOnlyOnceSwitchedOn) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "damage on" : "damage off");
        engine.scenes().unloadAll();
        SceneObject* bumper = nullptr;
        SceneObject* tail = nullptr;
        loadCar([&](Scene& s) {
            SceneObject& wall = s.create("Wall");
            wall.setTag("Bina");
            // The box is 1 m thick, so its near face is at z = 39.5; the 300 steps below give the
            // car 6 s to reach it.
            wall.transform().setPosition(glm::vec3(0, 1, 40));
            wall.add<BoxCollider>(glm::vec3(20, 2, 1));
            bumper = &car->object().addChild("Bumper");
            bumper->transform().setLocalPosition(glm::vec3(0, 0.5f, 2.2f));
            tail = &car->object().addChild("Tail");
            tail->transform().setLocalPosition(glm::vec3(0, 0.5f, -2.2f));
        });
        car->damage.addPart(*bumper, car->transform());
        car->damage.addPart(*tail, car->transform());
        if (enabled) car->DamageKullan();
        car->input.throttle = 1;
        steps(300);
        const float bumperZ = bumper->transform().localPosition().z;
        EXPECT_EQ(tail->transform().localPosition().z, -2.2f) << "the far side is untouched";
        if (enabled) {
            EXPECT_LT(bumperZ, 2.2f - 0.05f);
            EXPECT_GE(bumperZ, 2.2f - car->damage.maxDent - 1e-4f);
            EXPECT_LT(car->damage.powerFactor(), 1.0f);
        } else {
            // Exact equality: with damage off the part must not move at all.
            EXPECT_EQ(bumperZ, 2.2f);
            EXPECT_EQ(car->damage.powerFactor(), 1.0f);
        }
    }
}

}  // namespace
