#pragma once
#include <string_view>

#include "core/OptionKeys.h"
#include "core/WindowSizes.h"

namespace app {

struct CommandLine;

// Whether the game shows in desktop full screen or in a window, and who decided it. The player
// decides with --windowed, --fullscreen, --size, a toggle (F11, Alt+Enter) or a choice remembered
// from an earlier run; until then the game's own full-screen request decides, and it never
// overrides the player.
class DisplayChoice {
public:
    // The remembered choice as stored in the settings.
    enum Remembered {
        NotChosen = core::options::DisplayNotChosen,
        FullScreen = core::options::DisplayFullScreen,
        Windowed = core::options::DisplayWindowed
    };
    static constexpr std::string_view kPrefsKey = core::options::kDisplayFullScreen;

    DisplayChoice(const CommandLine& commandLine, int remembered);

    bool fullScreen() const { return fullScreen_; }
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }
    bool playerChose() const { return playerChose_; }

    // The game asked for full screen (or not). Returns whether the display changes.
    bool gameRequest(bool fullScreen);
    // The player toggled. Returns the choice to remember.
    Remembered toggle();
    // The player chose in the options panel. Returns whether the display changes.
    bool choose(bool fullScreen);

private:
    bool fullScreen_ = false;
    bool playerChose_ = false;
    int width_ = core::options::kFirstWindowSize.width;
    int height_ = core::options::kFirstWindowSize.height;
};

}  // namespace app
