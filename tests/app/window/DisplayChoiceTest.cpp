#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/window/DisplayChoice.h"

namespace {

using app::CommandLine;
using app::DisplayChoice;

// The game asks for full screen at every garage start; only a player who has not chosen gets it.
struct Case {
    const char* what;
    std::vector<std::string> args;
    int remembered;
    bool fullScreenAtStart;
    bool fullScreenAfterRequest;
};

TEST(DisplayChoice, TheGamesFullScreenRequestNeverOverridesThePlayer) {
    // clang-format off
    const Case cases[] = {
        {"nothing chosen", {}, DisplayChoice::NotChosen, false, true},
        {"--windowed", {"--windowed"}, DisplayChoice::NotChosen, false, false},
        {"--size", {"--size", "800x600"}, DisplayChoice::NotChosen, false, false},
        {"--fullscreen", {"--fullscreen"}, DisplayChoice::NotChosen, true, true},
        {"remembered windowed", {}, DisplayChoice::Windowed, false, false},
        {"remembered full screen", {}, DisplayChoice::FullScreen, true, true},
        {"--windowed over a remembered full screen", {"--windowed"}, DisplayChoice::FullScreen, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayChoice d(CommandLine::parse(c.args), c.remembered);
        EXPECT_EQ(d.fullScreen(), c.fullScreenAtStart);
        d.gameRequest(true);
        EXPECT_EQ(d.fullScreen(), c.fullScreenAfterRequest);
    }
}

TEST(DisplayChoice, AToggleIsThePlayersChoiceAndIsRemembered) {
    DisplayChoice d(CommandLine::parse({}), DisplayChoice::NotChosen);
    EXPECT_EQ(d.toggle(), DisplayChoice::FullScreen);
    EXPECT_EQ(d.toggle(), DisplayChoice::Windowed);
    EXPECT_FALSE(d.gameRequest(true)) << "after a toggle the game's request changes nothing";
    EXPECT_FALSE(d.fullScreen());
}

TEST(DisplayChoice, WindowSizeComesFromSizeElse1280x720) {
    const DisplayChoice sized(CommandLine::parse({"--size", "1024x600"}), DisplayChoice::NotChosen);
    EXPECT_EQ(sized.windowWidth(), 1024);
    EXPECT_EQ(sized.windowHeight(), 600);
    const DisplayChoice plain(CommandLine::parse({}), DisplayChoice::NotChosen);
    EXPECT_EQ(plain.windowWidth(), 1280);
    EXPECT_EQ(plain.windowHeight(), 720);
}

// A choice made in the options panel is the player's: it changes the display when it differs and
// from then on the game's own full-screen request no longer overrides it.
TEST(DisplayChoice, ThePanelsChoiceIsThePlayersAndOutranksTheGame) {
    app::DisplayChoice display(app::CommandLine{}, app::DisplayChoice::NotChosen);
    EXPECT_FALSE(display.choose(false));  // already windowed
    EXPECT_TRUE(display.playerChose());
    EXPECT_FALSE(display.gameRequest(true));
    EXPECT_TRUE(display.choose(true));
    EXPECT_TRUE(display.fullScreen());
}

}  // namespace
