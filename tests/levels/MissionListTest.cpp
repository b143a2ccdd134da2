/*
 * Checks three parts of the mission list: which of two counters picks a mission, whether a
 * mission's table row agrees with its scene content, and where the coin readout writes. The first
 * two tests call plain functions and need no engine; the last loads a scene for each case through
 * the fixture. Missions are numbered from one while both tables are indexed from zero.
 */
#include <string>

#include <gtest/gtest.h>

#include "levels/MissionCoinsReadout.h"
#include "levels/MissionTable.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "scenes/MissionContent.h"
#include "support/EngineFixture.h"

namespace {

TEST(MissionChoice, TheFirstCounterInRangeFromOneUpwardsDecides) {
    struct Case {
        int progress, second, mission;
    };
    // The lower counter within 1 to 21 wins, whichever argument holds it: {3, 2} gives 2, and {5,
    // 40} gives 5 because 40 is out of range. With neither in range the answer is 0.
    for (const Case c : {Case{1, 0, 1},
                         {2, 1, 1},
                         {3, 2, 2},
                         {21, 20, 20},
                         {21, 21, 21},
                         {5, 40, 5},
                         {40, 7, 7},
                         {-4, 0, 0},
                         {0, 22, 0},
                         {22, -1, 0}})
        EXPECT_EQ(levels::chooseMission(c.progress, c.second), c.mission) << c.progress << ", " << c.second;
}

// The kill text is only shown; the suspects a mission holds are what must be busted, so the two agree.
TEST(MissionContent, EachMissionHoldsAsManySuspectsAsItsKillTextSays) {
    for (int m = 1; m <= levels::kMissionCount; ++m) {
        const auto& row = levels::missionTable()[static_cast<std::size_t>(m - 1)];
        const auto& content = scenes::missionContent()[static_cast<std::size_t>(m - 1)];
        int suspects = 0;
        for (const auto& group : content.suspects) suspects += group.count;
        EXPECT_EQ(std::to_string(suspects) + " Kill", row.killText) << "mission " << m;
        // A mission is won by busts or by a patrol, never by neither.
        EXPECT_NE(suspects == 0, content.patrol.empty()) << "mission " << m;
    }
}

class MissionCoinsReadoutTest : public testsupport::EngineFixture {};

TEST_F(MissionCoinsReadoutTest, ShowsTheMissionCoinsOnlyInTheMenuScene) {
    engine.prefs().writeInt("Coins", 1200);
    for (const char* sceneName : {"Menu", "Elsewhere"}) {
        platform::Scene& scene = load(
            [](platform::Scene& s) {
                auto& readout = s.create("Scripts").add<levels::MissionCoinsReadout>();
                readout.coin = s.create("A").add<platform::Text>();
                readout.coin2 = s.create("B").add<platform::Text>();
            },
            sceneName);
        // Both labels are bound by now, so after this frame the menu's readout must have filled
        // them.
        frames(1);
        const std::string expected = std::string(sceneName) == "Menu" ? "1200" : "";
        EXPECT_EQ(scene.find("A")->get<platform::Text>()->text(), expected) << sceneName;
        EXPECT_EQ(scene.find("B")->get<platform::Text>()->text(), expected) << sceneName;
    }
}

}  // namespace
