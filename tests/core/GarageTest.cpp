/*
 * Drives the garage menu through its stored prefs and its button operations, in a small scene
 * built for each load. A test writes the prefs first, loads the scene so that the component reacts
 * to them, then calls operations and reads back prefs, panels and the running scene. The prefs
 * outlive a scene, which is how a second load shows what happens once and what happens at every
 * start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/Garage.h"
#include "core/LinkSettings.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class GarageTest : public testsupport::EngineFixture {
protected:
    // Points into the running scene, so it is good only until the next load; loadGarage sets it
    // again.
    core::Garage* garage = nullptr;

    platform::Scene& loadGarage() {
        engine.scenes().add("OyunYedek", [](platform::Scene& s) { s.create("World"); });
        platform::Scene& s = load(
            [](platform::Scene& s) {
                auto& menu = s.create("Menu");
                auto& g = menu.add<core::Garage>();
                g.coinText = &s.create("Coins").add<platform::Text>();
                g.loading = &s.create("Loading");
                g.ParkingLevels = &s.create("ParkingLevels");
                g.CheckpointLevels = &s.create("CheckpointLevels");
                g.TurkceBildiri = &s.create("TurkceBildiri");
                // The panels start closed, so one found open later was opened by the garage.
                for (const char* panel : {"Loading", "ParkingLevels", "CheckpointLevels", "TurkceBildiri"})
                    s.findAny(panel)->setActive(false);
            },
            "Garage");
        // The start-up work the tests look at, such as the first payment and the list flags, has
        // to have run before they read its results.
        frames(1);
        garage = s.findAny("Menu")->get<core::Garage>();
        return s;
    }
    std::string coinText() { return garage->coinText->text(); }
};

TEST_F(GarageTest, FirstStartPaysFiftyThousandOnceAndReplacesAnyBalance) {
    // The 7 shows that the first payment replaces the balance: the result is 50000, not 50007.
    engine.prefs().writeInt("coin", 7);
    loadGarage();
    EXPECT_EQ(engine.prefs().readInt("coin"), 50000);
    EXPECT_EQ(engine.prefs().readInt("ilkDefaCoin"), 1);
    EXPECT_EQ(coinText(), "50,000");
    // With ilkDefaCoin now 1, the second load must leave this balance alone and only show it.
    engine.prefs().writeInt("coin", 1234);
    loadGarage();
    EXPECT_EQ(engine.prefs().readInt("coin"), 1234);
    EXPECT_EQ(coinText(), "1,234");
}

TEST_F(GarageTest, ListFlagsOpenTheirPanelOnceAndAreCleared) {
    engine.prefs().writeInt("ParkingActive", 1);
    engine.prefs().writeInt("CheckpointActive", 1);
    platform::Scene& s = loadGarage();
    EXPECT_TRUE(s.findAny("ParkingLevels")->activeSelf());
    EXPECT_TRUE(s.findAny("CheckpointLevels")->activeSelf());
    EXPECT_EQ(engine.prefs().readInt("ParkingActive"), 0);
    EXPECT_EQ(engine.prefs().readInt("CheckpointActive"), 0);
    // Closed by hand so that Next() would be caught reopening it from a flag that should be spent.
    s.findAny("ParkingLevels")->setActive(false);
    garage->Next();
    EXPECT_FALSE(s.findAny("ParkingLevels")->activeSelf());
    EXPECT_EQ(garage->selectCar, 1);
}

TEST_F(GarageTest, TurkishNoticeShowsOnOddCallsInTurkishOnly) {
    // Language 1 is the one that shows the notice; 2 runs the same calls and must never show it.
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        engine.prefs().writeInt("dilSec", language);
        engine.prefs().writeInt("TurkceBildiri", 0);
        platform::Scene& s = loadGarage();
        platform::SceneObject& notice = *s.findAny("TurkceBildiri");
        const bool expected[] = {true, false, true};
        for (bool shown : expected) {
            // Closed before each call, so the even call's false means it was not opened, not that
            // it was left over from the call before.
            notice.setActive(false);
            garage->APlay();
            EXPECT_EQ(notice.activeSelf(), shown && language == 1);
        }
        // The stored value flips on each call, 0 to 1 to 0 to 1, and does so in both languages,
        // even where nothing is shown.
        EXPECT_EQ(engine.prefs().readInt("TurkceBildiri"), 1);
    }
}

TEST_F(GarageTest, ModeButtonsWriteStartGOAndOnlyDrivingModesLoadTheWorld) {
    // Operations by name, as the buttons reach them.
    struct Case {
        const char* op;
        int startGO;
        bool loads;
    };
    const Case cases[] = {{"StartFreeDrive", 1, true},
                          {"StartRaceTrack", 2, true},
                          {"StartParking", 3, false},
                          {"StartStunt", 4, true},
                          {"StartCheckpoint", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startGO);
        platform::Scene& s = loadGarage();
        // Looking the operation up by its text also checks that the name is registered for
        // reflection, which a direct call would not.
        platform::Reflection::of(*garage).findOperation(c.op)->call();
        EXPECT_EQ(engine.prefs().readInt("StartGO"), c.startGO);
        EXPECT_EQ(s.findAny("Loading")->activeSelf(), c.loads);
        // Long enough for an asynchronous load to finish. The modes that only open a list wait
        // just as long, so a load started by mistake would show as a changed scene.
        frames(platform::SceneManager::kAsyncFrames + 1);
        EXPECT_EQ(engine.scenes().runningName(), c.loads ? "OyunYedek" : "Garage");
    }
}

TEST_F(GarageTest, BaslatOyunuKeepsTheStoredModeAndLinksOpenTheirSetting) {
    // Mode 3 is one whose own button does not load the world, so the load below comes from
    // BaslatOyunu alone, and the 3 must survive it.
    engine.prefs().writeInt("StartGO", 3);
    loadGarage();
    garage->RateGame();
    garage->Instagram();
    const core::LinkSettings links = core::LinkSettings::loadPlayerSettings();
    EXPECT_EQ(engine.system().takeOpenedLinks(),
              (std::vector<std::string>{links.url(core::Link::Rate), links.url(core::Link::Social)}));
    garage->BaslatOyunu();
    frames(platform::SceneManager::kAsyncFrames + 1);
    EXPECT_EQ(engine.scenes().runningName(), "OyunYedek");
    EXPECT_EQ(engine.prefs().readInt("StartGO"), 3);
}

// The settings file is read at a scene's first link, not at every click; a new scene reads it anew.
TEST_F(GarageTest, LinkSettingsAreReadOncePerScene) {
    namespace fs = std::filesystem;
    const fs::path config = fs::temp_directory_path() / ("devriye-links-" + std::to_string(::getpid()));
    fs::create_directories(config / "devriye");
    const auto setRate = [&](const char* url) {
        std::ofstream(config / "devriye" / "links.conf") << "rate = " << url << "\n";
    };
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because the text getenv points to may be changed by the setenv that follows.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    setRate("https://example.org/one");
    loadGarage();
    garage->RateGame();
    // Changed while the scene is still running: the next click must still open the first address,
    // and only the reload below picks up the second.
    setRate("https://example.org/two");
    garage->RateGame();
    loadGarage();
    garage->RateGame();
    EXPECT_EQ(
        engine.system().takeOpenedLinks(),
        (std::vector<std::string>{"https://example.org/one", "https://example.org/one", "https://example.org/two"}));

    // The environment is shared by the whole process, so the old value is put back, and a variable
    // that was not set is removed again instead of being left empty.
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(config);
}

}  // namespace
