#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/Park1.h"
#include "levels/ParkScript.h"
#include "levels/ParkingLayouts.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;

class ParkingBays : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        engine.prefs().writeInt(core::keys::kStartGO, 3);
        engine.prefs().writeInt("KontrollerFirst", 1);  // no control prompt to freeze the game
        engine.prefs().writeInt("RateUs", 5);           // no rating prompt on a touch of a wall
    }

    // Puts the car at rest at `offset` (metres across and along the bay) from the bay's centre,
    // facing along it, with the finish of an earlier case undone, and lets it settle.
    void placeAt(SceneObject& car, SceneObject& bay, glm::vec2 offset) {
        auto* body = car.get<platform::RigidBody>();
        body->setKinematic(false);
        bay.get<levels::ParkScript>()->FinishMenu->setActive(false);
        engine.time().setTimeScale(1);
        car.transform().setPosition(bay.transform().transformPoint({offset.x, 0.05f, offset.y}));
        car.transform().setRotation(bay.transform().rotation());
        body->setVelocity(glm::vec3(0));
        body->setAngularVelocity(glm::vec3(0));
        frames(90);
    }

    int cornersTouched(SceneObject& bay) {
        const levels::ParkScript& park = *bay.get<levels::ParkScript>();
        int n = 0;
        for (const auto* corner : {&park.Park1, &park.Park2, &park.Park3, &park.Park4}) n += (*corner)->ok ? 1 : 0;
        return n;
    }
};

// The bay's size and its sensors follow the car as it looks: in every level a car standing
// inside the painted bay, centred or with its paint at a corner of it, touches all four corners
// and succeeds at rest; one sticking out of its open end, towards where it came from, does not.
TEST_F(ParkingBays, EveryLevelTakesACarThatLooksInsideAndNoOtherAtRest) {
    int paid = 0;
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        SCOPED_TRACE(testing::Message() << "level " << n);
        engine.prefs().writeInt(core::keys::kLevelPlayNew, n);
        ASSERT_TRUE(engine.scenes().loadNow(std::string(core::names::kWorldScene)));
        frames(2);
        platform::Scene& scene = *engine.scenes().running();
        SceneObject& bay = *scene.find("ParkLevel/Level" + std::to_string(n) + "Game/Bay");
        SceneObject& car = *scene.find("Cars/test/PoliceCar1");
        SceneObject& finish = *bay.get<levels::ParkScript>()->FinishMenu;
        const levels::ParkingLayout& layout = levels::kParkingLayouts[static_cast<std::size_t>(n - 1)];
        // Out towards the start, which always lies on the open side of the bay.
        const glm::vec3 toStart = bay.transform().inverseTransformPoint(
            scene.find("ParkLevel/Level" + std::to_string(n) + "Game/SpawnPoint")->transform().position());
        const glm::vec2 open{toStart.x < 0 ? -1.0f : 1.0f, toStart.z < 0 ? -1.0f : 1.0f};
        const float slack = layout.margin / 2;  // between the car's paint and the bay's edge, centred
        struct Case {
            const char* what;
            glm::vec2 offset;
            bool succeeds;
        };
        // clang-format off
        const Case cases[] = {
            {"sticking out by 0.3 m lengthwise", {0, open.y * (slack + 0.3f)}, false},
            {"its paint 2 cm inside a corner", {open.x * (slack - 0.02f), open.y * (slack - 0.02f)}, true},
            {"centred", {0, 0}, true},
        };
        // clang-format on
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            placeAt(car, bay, c.offset);
            EXPECT_EQ(cornersTouched(bay) == 4, c.succeeds);
            EXPECT_EQ(finish.activeInHierarchy(), c.succeeds);
        }
        paid += layout.gold;  // once per run, however many successes
        EXPECT_EQ(engine.prefs().readInt(core::keys::kCoin), paid);
    }
}

}  // namespace
