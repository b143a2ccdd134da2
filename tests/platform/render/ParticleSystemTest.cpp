/*
 * Runs one smoke emitter through emission, movement, expiry, its particle cap, a pause and a
 * restart, with settings that make the expected counts easy to work out.
 */
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    ParticleSystem* smoke = nullptr;

    void SetUp() override {
        load([&](Scene& s) {
            SceneObject& o = s.create("Smoke");
            o.transform().setPosition({5, 0, 0});
            smoke = &o.add<ParticleSystem>();
            smoke->emissionRate = 60;
            smoke->lifetime = 1;
            smoke->startSpeed = 2;
            smoke->spread = 0;
            // Lower than the 60 particles that a rate of 60 and a lifetime of 1 would keep alive,
            // so a steady run reaches the cap.
            smoke->maxParticles = 50;
        });
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateMovesAndExpires) {
    frames(30, 1.0f / 60);
    // Half a second at 60 a second gives 30, with one either way for rounding of the frame times.
    EXPECT_NEAR(static_cast<int>(smoke->particles().size()), 30, 1);
    const ParticleSystem::Particle& oldest = smoke->particles().front();
    EXPECT_FLOAT_EQ(oldest.position.x, 5);
    EXPECT_NEAR(oldest.position.y, 2 * oldest.age, 1e-4f);  // straight up at start speed

    smoke->stop();
    EXPECT_FALSE(smoke->isPlaying());
    frames(30, 1.0f / 60);
    EXPECT_FALSE(smoke->particles().empty());  // the living ones fade out
    // 30 + 31 frames after the stop is just over one second, so even the last particle born has
    // outlived its lifetime.
    frames(31, 1.0f / 60);
    EXPECT_TRUE(smoke->particles().empty());
}

TEST_F(ParticleSystemTest, StaysWithinItsCapAndHoldsWhilePaused) {
    frames(1, 10);  // a long stall emits no burst past the cap
    EXPECT_LE(smoke->particles().size(), 50u);
    frames(120, 1.0f / 60);
    EXPECT_LE(smoke->particles().size(), 50u);

    engine.time().setTimeScale(0);
    // A copy, so the frames that follow cannot change what they are compared with.
    const auto before = smoke->particles();
    frames(10, 1.0f / 60);
    ASSERT_EQ(smoke->particles().size(), before.size());
    EXPECT_EQ(smoke->particles().back().position, before.back().position);

    smoke->object().setActive(false);
    EXPECT_TRUE(smoke->particles().empty());
    smoke->object().setActive(true);
    EXPECT_TRUE(smoke->isPlaying());
}

}  // namespace
