#include <cstdint>
#include <string>

#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;
using physicstest::StepMover;

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr std::uint16_t bit(int layer) { return static_cast<std::uint16_t>(1u << layer); }

class CollisionLayers : public testsupport::EngineFixture {
protected:
    ContactLog log;

    BoxCollider& addZone(Scene& s) {
        SceneObject& zone = s.create("Zone");
        auto& box = zone.add<BoxCollider>(glm::vec3(2.0f));
        box.isTrigger = true;
        zone.add<ContactRecorder>(log);
        return box;
    }
    // A kinematic body sliding along +x through the zone at the origin.
    SceneObject& addCar(Scene& s) {
        SceneObject& car = s.create("Car");
        car.transform().setPosition(glm::vec3(-3, 0, 0));
        car.add<RigidBody>().setKinematic(true);
        car.add<StepMover>(glm::vec3(0.25f, 0, 0));
        return car;
    }
};

// A pair needs each side to meet the other's layer: one side refusing is enough to keep them apart.
TEST_F(CollisionLayers, TwoCollidersPairOnlyWhenEachMeetsTheOthersLayer) {
    struct Case {
        int zoneLayer;
        std::uint16_t zoneMeets;
        int carLayer;
        std::uint16_t carMeets;
        bool pairs;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {0, 0xFFFF, 0, 0xFFFF, true},
        {1, bit(2), 2, bit(1), true},
        {1, bit(2), 0, 0xFFFF, false},
        {1, 0xFFFF, 2, bit(0), false},
        {15, bit(15), 15, bit(15), true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zoneLayer << "/" << c.zoneMeets << ", car " << c.carLayer << "/"
                                        << c.carMeets);
        log.lines.clear();
        load(
            [&](Scene& s) {
                BoxCollider& zone = addZone(s);
                zone.layer = c.zoneLayer;
                zone.meets = c.zoneMeets;
                auto& box = addCar(s).add<BoxCollider>(glm::vec3(1.0f));
                box.layer = c.carLayer;
                box.meets = c.carMeets;
            },
            "Layers" + std::to_string(&c - kCases));
        frames(30, kStep);
        EXPECT_EQ(log.count("Zone enter Car"), c.pairs ? 1 : 0);
        EXPECT_EQ(log.count("Zone exit Car"), c.pairs ? 1 : 0);
    }
}

// The parts of one body share a Bullet object, so the layers are sorted out part by part: only the
// part that meets the zone is reported.
TEST_F(CollisionLayers, EachPartOfABodyMeetsByItsOwnLayer) {
    load([&](Scene& s) {
        BoxCollider& zone = addZone(s);
        zone.meets = bit(0);
        SceneObject& car = addCar(s);
        car.add<BoxCollider>(glm::vec3(1.0f));
        SceneObject& roof = car.addChild("Roof");
        auto& hidden = roof.add<BoxCollider>(glm::vec3(1.0f));
        hidden.layer = 4;
    });
    frames(30, kStep);
    EXPECT_EQ(log.count("Zone enter Car"), 1);
    EXPECT_EQ(log.count("Zone enter Roof"), 0);
    EXPECT_EQ(log.count("Zone stay Roof"), 0);
}

}  // namespace
