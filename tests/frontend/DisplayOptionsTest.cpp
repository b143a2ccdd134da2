#include <gtest/gtest.h>

#include "core/OptionKeys.h"
#include "frontend/DisplayModeToggle.h"
#include "frontend/WindowSizeStepper.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

namespace options = core::options;
using platform::System;

class DisplayOptions : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        load([&](platform::Scene& s) {
            platform::SceneObject& o = s.create("Options");
            display = &o.add<frontend::DisplayModeToggle>();
            display->caption = o.addChild("DisplayText").add<platform::Text>();
            size = &o.add<frontend::WindowSizeStepper>();
            size->caption = o.addChild("SizeText").add<platform::Text>();
        });
    }
    std::string displayCaption() { return display->caption->text(); }
    std::string sizeCaption() { return size->caption->text(); }

    frontend::DisplayModeToggle* display = nullptr;
    frontend::WindowSizeStepper* size = nullptr;
};

// The button says what the window is, not what was last stored: a game started with --windowed
// over a remembered full screen shows WINDOWED, and its press asks for full screen, which the
// stored value alone (already full screen) could not have told the window.
TEST_F(DisplayOptions, TheButtonFollowsTheWindowAndAsksForTheOtherMode) {
    frames(1);
    EXPECT_EQ(displayCaption(), "Display: GAME'S CHOICE");  // headless: nothing chosen, no window
    engine.prefs().writeInt(options::kDisplayFullScreen, options::DisplayFullScreen);
    engine.system().setWindow({.known = true, .fullScreen = false, .width = 1280, .height = 720});
    frames(1);
    EXPECT_EQ(displayCaption(), "Display: WINDOWED");
    display->Toggle();
    const System::WindowRequest r = engine.system().takeWindowRequest();
    EXPECT_TRUE(r.modePending);
    EXPECT_TRUE(r.fullScreen);
    EXPECT_EQ(engine.prefs().readInt(options::kDisplayFullScreen), options::DisplayFullScreen);
}

// The window size row starts from the window as it is (a --size the player gave) and asks the
// window for the next listed size; in full screen it shows the size the window goes back to.
TEST_F(DisplayOptions, TheSizeRowStepsFromTheWindowAsItIs) {
    engine.system().setDesktopSize(1920, 1080);
    engine.system().setWindow({.known = true, .fullScreen = false, .width = 1200, .height = 700});
    frames(1);
    EXPECT_EQ(sizeCaption(), "Window: 1200 × 700");
    size->More();
    const System::WindowRequest r = engine.system().takeWindowRequest();
    EXPECT_EQ(r.width, 1280);
    EXPECT_EQ(r.height, 720);
    EXPECT_FALSE(r.modePending);
    EXPECT_EQ(engine.prefs().readInt(options::kWindowWidth), 1280);
    engine.system().setWindow({.known = true, .fullScreen = true, .width = 1200, .height = 700});
    frames(1);
    EXPECT_EQ(sizeCaption(), "Window: 1280 × 720");
    // At the desktop's largest listed size there is nothing larger to ask for.
    engine.system().setWindow({.known = true, .fullScreen = false, .width = 1920, .height = 1080});
    size->More();
    EXPECT_EQ(engine.system().takeWindowRequest().width, 0);
}

}  // namespace
