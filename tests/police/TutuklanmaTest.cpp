/*
 * Tests how the sensor notices a car entering and leaving its trigger. build makes a fresh scene
 * with the car far away, moveCar puts it in or out of the box, and the tests then read the button
 * and botAraba. Entry goes by the car's name, which shows the button, and by a path tied to that
 * name, which fills botAraba; leaving goes by the tag.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "police/Tutuklanma.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;

constexpr glm::vec3 kFarAway{100, 0, 0};

// A static sensor at the origin and one moving collider, built far away, under `parentPath`.
class TutuklanmaTest : public testsupport::EngineFixture {
protected:
    police::Tutuklanma* sensor = nullptr;
    SceneObject* button = nullptr;
    SceneObject* car = nullptr;

    // parentPath must not be empty: the car is added under the last object made from it, and that
    // would be null.
    void build(const std::string& parentPath, const std::string& name, const std::string& tag) {
        load(
            [&](platform::Scene& s) {
                SceneObject& sensorObject = s.create("Tutuklanma");
                sensorObject.add<platform::BoxCollider>(glm::vec3(4)).isTrigger = true;
                auto& t = sensorObject.add<police::Tutuklanma>();
                SceneObject& b = s.create("KenaraCek");
                b.setActive(false);
                t.KenaraCek = b;
                SceneObject* parent = nullptr;
                for (std::size_t at = 0, next; at < parentPath.size(); at = next + 1) {
                    next = parentPath.find('/', at);
                    // Without this the last part would leave next at npos, at would wrap round to
                    // 0 and the loop would never end. For "BotCars/BotAraba3" next is 7, then 17,
                    // and the loop stops with at at 18.
                    if (next == std::string::npos) next = parentPath.size();
                    const std::string part = parentPath.substr(at, next - at);
                    parent = parent ? &parent->addChild(part) : &s.create(part);
                }
                SceneObject& c = parent->addChild(name);
                c.setTag(tag);
                // Kinematic, so the car stays where the test puts it.
                c.add<platform::RigidBody>().setKinematic(true);
                c.add<platform::BoxCollider>(glm::vec3(1));
                c.transform().setPosition(kFarAway);
            },
            parentPath + "/" + name + "/" + tag);
        platform::Scene& s = *engine.scenes().running();
        sensor = s.findAny("Tutuklanma")->get<police::Tutuklanma>();
        button = s.findAny("KenaraCek");
        car = s.findAny(parentPath + "/" + name);
    }
    // The frames let the physics report the car entering or leaving before the caller checks.
    void moveCar(glm::vec3 to) {
        car->transform().setPosition(to);
        frames(3);
    }
};

TEST_F(TutuklanmaTest, OnlyListedNamesAtTheirOwnPathsAreTrafficCars) {
    struct Case {
        const char* parent;
        const char* name;
        bool shown;
        bool found;
    };
    // clang-format off
    const Case cases[] = {
        {"BotCars/BotAraba3", "BotCar3", true, true},
        {"BotCars/BotAraba1", "BotCarTaxi", true, true},
        {"BotCars/BotAraba5", "BotCar4", true, true},      // the last of the first five
        {"BotCars/BotAraba7", "BotCar6", true, true},      // from here the parent is one higher
        {"BotCars/BotAraba33", "BotCar32", true, true},
        {"BotCars/BotAraba6", "BotCar5", false, false},    // no car 5 in the table
        {"BotCars/BotAraba3", "botcar3", false, false},    // case counts
        {"BotCars/BotAraba4", "BotCar3", true, false},     // listed, but its path holds nothing
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + "/" + c.name);
        // A fresh scene per case, so the button starts hidden and no car is left over from the
        // case before.
        build(c.parent, c.name, "TutuklananCar");
        moveCar({0, 0, 0});
        EXPECT_EQ(button->activeSelf(), c.shown);
        EXPECT_EQ(sensor->botAraba.get() == car, c.found);
        if (!c.found) {
            EXPECT_FALSE(sensor->botAraba);
        }
    }
}

TEST_F(TutuklanmaTest, OnlyATaggedCarLeavingEndsTheRange) {
    for (const char* tag : {"TutuklananCar", "BotCar"}) {
        SCOPED_TRACE(tag);
        build("BotCars/BotAraba2", "BotCar2", tag);
        moveCar({0, 0, 0});
        // Without this, a tagged car that never got in would pass the checks below, as the button
        // starts hidden.
        ASSERT_TRUE(button->activeSelf());
        moveCar(kFarAway);
        const bool tagged = std::string(tag) == "TutuklananCar";
        EXPECT_EQ(button->activeSelf(), !tagged);
        EXPECT_EQ(static_cast<bool>(sensor->botAraba), !tagged);
    }
}

}  // namespace
