/*
 * Checks the daily reward panel over several garage visits. Each visit loads a new scene with a
 * freshly wired panel, while the prefs store carries the balance and the taken days from one visit
 * to the next. The tests take rewards through the panel and then compare its captions, its locks
 * and done marks, and the stored values.
 */
#include "frontend/DailyRewards.h"
#include "garage/ShopFixture.h"

using namespace platform;

namespace {

class Rewards : public testsupport::EngineFixture {
protected:
    // One garage visit: the panel's set-up runs when it is opened.
    frontend::DailyRewards& visit() {
        frontend::DailyRewards* made = nullptr;
        load([&](Scene& s) {
            SceneObject& panel = s.create("Rewards");
            made = &panel.add<frontend::DailyRewards>();
            garagetest::wireEveryReference(*made, panel);
            // Locks start shown and done marks hidden, so a lock found open or a mark found
            // showing is the work of the panel's own set-up.
            for (auto* lock : {&made->Day2Locked, &made->Day3Locked, &made->Day4Locked}) (*lock)->setActive(true);
            for (auto* done : {&made->Day1Done, &made->Day2Done, &made->Day3Done, &made->Day4Done})
                (*done)->setActive(false);
            made->EarnedMenu->setActive(false);
        });
        ++visits;
        return *made;
    }
    int visits = 0;
};

TEST_F(Rewards, FourVisitsTakeOneRewardEachAndAddFiftyThousand) {
    engine.prefs().writeInt("coin", 1000);
    struct Day {
        const char* take;
        const char* shown;
        const char* balance;
    };
    const Day days[] = {{"Day1", "5,000", "6,000"},
                        {"Day2", "10,000", "16,000"},
                        {"Day3", "15,000", "31,000"},
                        {"Day4", "20,000", "51,000"}};
    for (const Day& d : days) {
        auto& r = visit();
        SCOPED_TRACE(visits);
        const std::array<Ref<SceneObject>, 3> locks = {r.Day2Locked, r.Day3Locked, r.Day4Locked};
        // The lock of day N goes on visit N: on visit 2 the locks of days 3 and 4 are still there.
        for (int day = 2; day <= 4; ++day)
            EXPECT_EQ(locks[static_cast<std::size_t>(day - 2)]->activeSelf(), day > visits) << "day " << day;
        garagetest::ScriptProbe(r).call(d.take);
        EXPECT_EQ(r.goldText->text(), d.shown);
        EXPECT_EQ(r.coinText->text(), d.balance);
        EXPECT_TRUE(r.EarnedMenu->activeSelf());
        EXPECT_EQ(engine.prefs().readInt("Day" + std::to_string(visits)), 1);
        if (visits < 4) {
            const std::array<Ref<SceneObject>, 3> next = {r.Day2Locked, r.Day3Locked, r.Day4Locked};
            EXPECT_TRUE(next[static_cast<std::size_t>(visits - 1)]->activeSelf()) << "opens only at the next visit";
        }
    }
    EXPECT_EQ(engine.prefs().readInt("coin"), 51000);
    auto& last = visit();
    // The fifth visit takes nothing; its set-up reads the four stored days back.
    for (auto* done : {&last.Day1Done, &last.Day2Done, &last.Day3Done, &last.Day4Done})
        EXPECT_TRUE((*done)->activeSelf());
}

TEST_F(Rewards, APressThatReachesATakenRewardPaysAgain) {
    auto& r = visit();
    // `take` pays without asking whether the day is already taken, so twice 5,000 gives 10,000.
    r.take(1);
    r.take(1);
    EXPECT_EQ(engine.prefs().readInt("coin"), 10000);
}

}  // namespace
