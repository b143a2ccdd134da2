// Enter presses the focused element as a click at its centre would: on the real checkpoint list,
// level 2's padlock takes that click, so a locked level is never chosen from the keyboard.
#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/MenuNavigator.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

class LockedLevelKeys : public testsupport::EngineFixture {
protected:
    void SetUp() override { scenes::registerAll(engine.scenes()); }
    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    void openCheckpointList() {
        for (const char* line : {"load Garage", "frames 2", "click Garage.APlay",
                                 "press GarageCanvas/Menus/ModeSelect/CheckpointButton", "frames 1"})
            run(line);
    }
    app::Console console{engine};
};

TEST_F(LockedLevelKeys, EnterOnALockedLevelChoosesNothingAndOnAnOpenOneChoosesIt) {
    run("prefs clear");
    openCheckpointList();
    platform::Scene& garage = *engine.scenes().running();
    auto& keys = garage.system<platform::MenuNavigator>();
    platform::SceneObject* level2 = garage.findAny("GarageCanvas/CheckpointLevels/Levels/Level2Button");
    ASSERT_NE(level2, nullptr);
    for (platform::SceneObject* o : keys.candidates()) EXPECT_NE(o, level2) << "a covered level takes no focus";

    keys.focus(*level2);
    EXPECT_TRUE(keys.handle(platform::MenuNavigator::Key::Press));
    run("frames 1");
    EXPECT_EQ(engine.prefs().readInt("CheckpointPlayNew"), 0);
    EXPECT_EQ(engine.scenes().running(), &garage);

    // With level 1 done, level 2's padlock is gone and the same key chooses it.
    run("prefs set CheckpointN1 int 1");
    openCheckpointList();
    platform::Scene& again = *engine.scenes().running();
    auto& keysAgain = again.system<platform::MenuNavigator>();
    keysAgain.focus(*again.findAny("GarageCanvas/CheckpointLevels/Levels/Level2Button"));
    EXPECT_TRUE(keysAgain.handle(platform::MenuNavigator::Key::Press));
    EXPECT_EQ(engine.prefs().readInt("CheckpointPlayNew"), 2);
}

}  // namespace
