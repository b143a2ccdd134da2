#include <gtest/gtest.h>

#include "core/SceneNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"
#include "traffic/SokakLambasi.h"

namespace {

// A lamp (a static post here: the fall is the scene's physics, the script only cleans up) and a
// ball tagged as the hitter, dropped onto it from just above, as often as a test likes.
class SokakLambasiTest : public testsupport::EngineFixture {
protected:
    void TearDown() override { engine.time().setTimeScale(1); }

    platform::Scene& loadLamp(const std::string& hitterTag) {
        return load([hitterTag](platform::Scene& s) {
            platform::SceneObject& lamp = s.create("Lamp");
            lamp.add<platform::BoxCollider>(glm::vec3(0.3f, 2, 0.3f));
            lamp.add<traffic::SokakLambasi>();
            lamp.addChild("Head");
            platform::SceneObject& ball = s.create("Ball");
            ball.setTag(hitterTag);
            ball.add<platform::RigidBody>();
            ball.add<platform::SphereCollider>(0.2f);
            ball.setActive(false);
        }, "Lamp" + hitterTag);
    }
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
