#pragma once
#include <array>

namespace platform {
class PrefsStore;
}

// The window sizes the options panel offers: the common 16:9, 16:10 and 4:3 ones.
namespace core::options {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Smallest first, by area.
// clang-format off
inline constexpr std::array<WindowSize, 14> kWindowSizes = {{
    {1024, 768}, {1280, 720}, {1280, 800}, {1366, 768}, {1280, 960}, {1440, 900}, {1600, 900},
    {1680, 1050}, {1600, 1200}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
}};
// clang-format on

// The next listed size that fits within `desktop`, larger than `now` (direction > 0) or smaller
// (direction < 0) by area; `now` itself when there is none that way. `now` need not be listed
// (a window the player resized by hand).
WindowSize nextWindowSize(WindowSize now, WindowSize desktop, int direction);

// The window of a first start, while the player has chosen no size.
inline constexpr WindowSize kFirstWindowSize{1280, 720};
// The smallest window the layout is made for (16:9).
inline constexpr WindowSize kSmallestWindowSize{640, 360};

// One rule for the size a window opens at, within `desktop`, the usable part of the screen
// ({0, 0} while it is not known: then only the smallest size holds). It is never larger than the
// desktop, and at least kSmallestWindowSize where the desktop has room for it.
// The first start's size: kFirstWindowSize where it fits, else the largest 16:9 size that does.
WindowSize firstWindowSize(WindowSize desktop);
// `wanted` (a stored size, which a hand-edited file may have made anything) held to the rule.
WindowSize heldWindowSize(WindowSize wanted, WindowSize desktop);

// The size the player chose, or {0, 0} while they have not.
WindowSize chosenWindowSize(const platform::PrefsStore& prefs);
// The chosen size held to the rule, with a log line when that changed it; {0, 0} while none is
// chosen.
WindowSize chosenWindowSizeWithin(const platform::PrefsStore& prefs, WindowSize desktop);
void chooseWindowSize(platform::PrefsStore& prefs, WindowSize size);

}  // namespace core::options
