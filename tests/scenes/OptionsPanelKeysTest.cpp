// The options panel worked from the keyboard alone: from wherever the focus starts, the arrow keys
// reach every button of the panel, the small - and + of each row included, in the garage and in a
// run, at a wide and a 4:3 window.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/MenuNavigator.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using Key = platform::MenuNavigator::Key;

class OptionsPanelKeys : public testsupport::EngineFixture {
protected:
    void SetUp() override { scenes::registerAll(engine.scenes()); }
    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    app::Console console{engine};
};

TEST_F(OptionsPanelKeys, TheArrowsReachEveryButtonOfThePanel) {
    struct Case {
        std::vector<std::string> open;
        std::string panel;
        int width, height;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{"load Garage", "frames 2", "press GarageCanvas/Menus/MainMenu/OptionsButton"}, "GarageCanvas/OptionsPanel", 1280, 720},
        {{"load Garage", "frames 2", "press GarageCanvas/Menus/MainMenu/OptionsButton"}, "GarageCanvas/OptionsPanel", 1024, 768},
        {{"prefs set StartGO int 1", "prefs set KontrollerFirst int 1", "load OyunYedek", "frames 2", "click Genel.Pause",
          "press WorldCanvas/PauseMenu/Box/OptionsButton"},
         "WorldCanvas/OptionsPanel", 1280, 720},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << " at " << c.width << "x" << c.height);
        engine.system().setScreenSize(c.width, c.height);
        run("prefs clear");
        for (const std::string& line : c.open) run(line);
        run("frames 1");
        auto& keys = engine.scenes().running()->system<platform::MenuNavigator>();
        const std::vector<platform::SceneObject*> all = keys.candidates();
        ASSERT_FALSE(all.empty());
        // Every element the keys can move to from every element reached so far.
        ASSERT_TRUE(keys.handle(Key::Down));
        std::vector<platform::SceneObject*> reached = {keys.focused()};
        for (std::size_t i = 0; i < reached.size(); ++i)
            for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
                keys.focus(*reached[i]);
                keys.handle(k);
                if (std::find(reached.begin(), reached.end(), keys.focused()) == reached.end())
                    reached.push_back(keys.focused());
            }
        for (platform::SceneObject* o : all)
            EXPECT_NE(std::find(reached.begin(), reached.end(), o), reached.end()) << o->path() << " cannot be reached";
    }
}

// An arrow goes to what lies straight that way before anything off to the side, however near:
// down from a volume's small - the wide quality button below it, right from a key of the left
// column the key beside it in the right one, not a tab up the panel.
TEST_F(OptionsPanelKeys, AnArrowGoesStraightAheadBeforeOffToTheSide) {
    struct Step {
        std::string from;
        Key key;
        std::string to;
    };
    // clang-format off
    const std::vector<Step> steps = {
        {"GarageCanvas/OptionsPanel/Box/EffectsVolume/QuieterButton", Key::Down, "GarageCanvas/OptionsPanel/Box/QualityButton"},
        {"GarageCanvas/OptionsPanel/Box/QualityButton", Key::Right, "GarageCanvas/OptionsPanel/Box/LanguageButton"},
        {"GarageCanvas/OptionsPanel/Box/MusicVolume/QuieterButton", Key::Right,
         "GarageCanvas/OptionsPanel/Box/MusicVolume/LouderButton"},
        {"GarageCanvas/ControlsPanel/Box/Row2/SecondKey", Key::Right, "GarageCanvas/ControlsPanel/Box/Row8/Key"},
    };
    // clang-format on
    run("prefs clear");
    run("load Garage");
    run("frames 2");
    auto& keys = engine.scenes().running()->system<platform::MenuNavigator>();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        platform::SceneObject* from = engine.scenes().running()->findAny(s.from);
        ASSERT_NE(from, nullptr);
        // The panel the step starts in is the one open.
        for (const char* panel : {"GarageCanvas/OptionsPanel", "GarageCanvas/ControlsPanel"})
            engine.scenes().running()->findAny(panel)->setActive(s.from.starts_with(panel));
        run("frames 1");
        keys.focus(*from);
        ASSERT_TRUE(keys.handle(s.key));
        EXPECT_EQ(keys.focused()->path(), s.to);
    }
}

}  // namespace
