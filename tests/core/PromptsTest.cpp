/*
 * Drives the rating prompt by handing collisions straight to its component, and the finish menu by
 * running frames, then reads the results from the stored counter, the active flags and the time
 * scale. The prompt's cycle lives in the "RateUs" preference, so a test can start in the middle of
 * a cycle by writing it.
 */
#include <gtest/gtest.h>

#include "core/FinishMenu.h"
#include "core/RateUs.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class RateUsTest : public testsupport::EngineFixture {
protected:
    platform::Scene* scene = nullptr;
    core::RateUs* rateUs = nullptr;

    void SetUp() override {
        scene = &load([](platform::Scene& s) {
            auto& car = s.create("Car");
            auto& r = car.add<core::RateUs>();
            r.car = &car.add<platform::RigidBody>();
            r.rate = &s.create("Rate");
            s.findAny("Rate")->setActive(false);
            s.create("Wall").setTag("Bina");
            s.create("Walker").setTag("Oyuncu");
        });
        frames(1);
        rateUs = scene->findAny("Car")->get<core::RateUs>();
    }
    // Reports a collision with `other`, then closes the prompt and unfreezes the car as its
    // buttons do.
    bool collideAndSeePrompt(const char* other) {
        platform::Contact c;
        c.object = scene->findAny(other);
        rateUs->sendCollisionEnter(c);
        const bool shown = scene->findAny("Rate")->activeSelf() && rateUs->car->isKinematic();
        // Both effects are undone after each report, so a prompt seen next time can only come from
        // that collision.
        scene->findAny("Rate")->setActive(false);
        rateUs->car->setKinematic(false);
        return shown;
    }
};

TEST_F(RateUsTest, PromptOnTheFirstCollisionOfEachCycleOf25) {
    std::vector<int> prompts;
    for (int n = 1; n <= 51; ++n)
        if (collideAndSeePrompt("Wall")) prompts.push_back(n);
    // 51 collisions are two full cycles of 25 and the first of a third, which is why the stored
    // counter ends at 1.
    EXPECT_EQ(prompts, (std::vector<int>{1, 26, 51}));
    EXPECT_EQ(engine.prefs().readInt("RateUs"), 1);
}

TEST_F(RateUsTest, CounterAt24IsResetByTheNextAndTheOneAfterPrompts) {
    engine.prefs().writeInt("RateUs", 24);
    EXPECT_FALSE(collideAndSeePrompt("Wall"));
    EXPECT_EQ(engine.prefs().readInt("RateUs"), 0);
    EXPECT_TRUE(collideAndSeePrompt("Wall"));
}

TEST_F(RateUsTest, ACycleStartingWithTheWalkingPlayerSkipsItsPrompt) {
    EXPECT_FALSE(collideAndSeePrompt("Walker"));
    // The walker's collision used up the first place in the cycle, so walls 2 to 25 stay silent
    // and the 26th collision prompts.
    for (int n = 2; n <= 25; ++n) EXPECT_FALSE(collideAndSeePrompt("Wall"));
    EXPECT_TRUE(collideAndSeePrompt("Wall"));
}

class FinishMenuTest : public testsupport::EngineFixture {
protected:
    void TearDown() override { engine.time().setTimeScale(1); }
};

TEST_F(FinishMenuTest, FreezesFourScaledSecondsAfterFirstShownAndNotAgain) {
    platform::Scene& s = load([](platform::Scene& s) {
        s.create("Finish").add<core::FinishMenu>();
        s.findAny("Finish")->setActive(false);
    });
    // The menu is still inactive here, so these ten frames must not count towards its wait.
    frames(10);
    s.findAny("Finish")->setActive(true);
    frames(60);
    engine.time().setTimeScale(0);  // a pause during the wait stretches it
    frames(600);
    engine.time().setTimeScale(1);
    // At 60 frames a second, 60 + 178 = 238 unpaused frames are just under four seconds, and three
    // more make 241, just over.
    frames(60 * 3 - 2);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    frames(3);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
    // Shown again after the game resumed: no second freeze.
    engine.time().setTimeScale(1);
    s.findAny("Finish")->setActive(false);
    s.findAny("Finish")->setActive(true);
    frames(60 * 5);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
}

}  // namespace
