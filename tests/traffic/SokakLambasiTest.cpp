/*
 * Checks when a street lamp disappears after a hit. The small tests build a scene of one lamp and
 * one ball, drop the ball with hit() and look the lamp up by name after a counted number of
 * frames, sixty to the second. The last test loads the whole city, drives the player's car into a
 * lamp and counts from the frame in which the lamp is seen to move.
 */
#include <gtest/gtest.h>

#include "core/SceneNames.h"
#include "platform/carkit/CarInput.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/time/Time.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "traffic/SokakLambasi.h"

namespace {

// A lamp (a static post here: the fall is the scene's physics, the script only cleans up) and a
// ball tagged as the hitter, dropped onto it from just above, as often as a test likes.
class SokakLambasiTest : public testsupport::EngineFixture {
protected:
    void TearDown() override { engine.time().setTimeScale(1); }

    platform::Scene& loadLamp(const std::string& hitterTag) {
        return load(
            [hitterTag](platform::Scene& s) {
                platform::SceneObject& lamp = s.create("Lamp");
                lamp.add<platform::BoxCollider>(glm::vec3(0.3f, 2, 0.3f));
                lamp.add<traffic::SokakLambasi>();
                lamp.addChild("Head");
                platform::SceneObject& ball = s.create("Ball");
                ball.setTag(hitterTag);
                ball.add<platform::RigidBody>();
                ball.add<platform::SphereCollider>(0.2f);
                // Inactive until hit() places it, so the load itself counts as no hit.
                ball.setActive(false);
            },
            "Lamp" + hitterTag);
    }
    // The lamp's box is 2 m high about the origin, so its top is at 1 m; a ball of radius 0.2 at
    // 1.3 has its underside at 1.1 and falls 0.1 m. Switching it off before the move makes a later
    // call a fresh contact.
    void hit(platform::Scene& s) {
        platform::SceneObject& ball = *s.findAny("Ball");
        ball.setActive(false);
        ball.transform().setPosition({0, 1.3f, 0});
        ball.setActive(true);
    }
    bool standing(platform::Scene& s) { return s.findAny("Lamp") != nullptr; }
};

TEST_F(SokakLambasiTest, HitTwiceFourSecondsApartItGoesTenSecondsAfterTheFirstHit) {
    platform::Scene& s = loadLamp(std::string(core::names::kTagPlayer));
    hit(s);
    frames(4 * 60);
    hit(s);
    // Checked 590 frames after the first drop, then at 610. Had the second hit restarted the
    // count, the lamp would stand until about 14 s.
    frames(6 * 60 - 10);
    EXPECT_TRUE(standing(s));
    frames(20);
    EXPECT_FALSE(standing(s));
}

TEST_F(SokakLambasiTest, TheTimerHoldsAtTimeScaleZero) {
    platform::Scene& s = loadLamp(std::string(core::names::kTagPlayer));
    hit(s);
    frames(5 * 60);
    engine.time().setTimeScale(0);
    frames(20 * 60);
    EXPECT_TRUE(standing(s));
    engine.time().setTimeScale(1);
    // With the 5 s before the pause this makes 610 frames; the 20 s at scale 0 add nothing.
    frames(5 * 60 + 10);
    EXPECT_FALSE(standing(s));
}

TEST_F(SokakLambasiTest, HitsByTrafficOrTheWalkingPlayerStartNothing) {
    for (const char* tag : {"BotCar", "Oyuncu"}) {
        SCOPED_TRACE(tag);
        platform::Scene& s = loadLamp(tag);
        hit(s);
        frames(20 * 60);
        EXPECT_TRUE(standing(s));
    }
}

}  // namespace

namespace {

// The city's own lamp beside the free-drive start, run into by the player's car.
class StreetLampInTheCity : public testsupport::EngineFixture {};

TEST_F(StreetLampInTheCity, FallsWhenTheCarRunsIntoItAndGoesTenSecondsLater) {
    scenes::registerAll(engine.scenes());
    engine.prefs().writeInt("StartGO", 1);
    engine.prefs().writeInt("KontrollerFirst", 1);
    engine.prefs().writeInt("RateUs", 5);
    ASSERT_TRUE(engine.scenes().loadNow(std::string(core::names::kWorldScene)));
    platform::Scene& s = *engine.scenes().running();
    platform::SceneObject* lamp = s.findAny("GenelMap/StreetLamps/Lamp49");
    ASSERT_NE(lamp, nullptr);
    const glm::vec3 at = lamp->transform().position();
    platform::SceneObject& car = *s.findAny(core::names::policeCarPath(1));
    frames(1);
    car.transform().setPosition(at + glm::vec3(0, 0.15f, -40));
    frames(10);
    platform::carkit::DesktopControls::set(s, &platform::carkit::CarInput::throttle, 1);
    int framesToHit = 0;
    // A shift of 5 cm is taken as the hit; the limit of 480 frames ends the loop if the car
    // misses.
    while (glm::distance(lamp->transform().position(), at) < 0.05f && framesToHit < 8 * 60) {
        frames(1);
        ++framesToHit;
    }
    ASSERT_LT(framesToHit, 8 * 60) << "the car never reached the lamp";
    frames(3 * 60);
    platform::carkit::DesktopControls::set(s, &platform::carkit::CarInput::throttle, 0);
    // An up vector with a y of 0.8 leans about 37 degrees; the lamp must lean further.
    EXPECT_LT(glm::dot(lamp->transform().up(), glm::vec3(0, 1, 0)), 0.8f) << "it toppled";
    frames(7 * 60 - 30);
    // This is 9.5 s after the hit, the next check 10.5 s. The lamp is looked up afresh, since the
    // earlier pointer must not be used once it is destroyed.
    EXPECT_NE(s.findAny("GenelMap/StreetLamps/Lamp49"), nullptr);
    frames(60);
    EXPECT_EQ(s.findAny("GenelMap/StreetLamps/Lamp49"), nullptr);
}

}  // namespace
