/*
 * Steps through the offered window sizes by area and stores the player's choice as two separate
 * options.
 */
#include "core/WindowSizes.h"

#include "core/OptionKeys.h"
#include "platform/prefs/PrefsStore.h"

namespace core::options {
namespace {
long area(WindowSize s) { return static_cast<long>(s.width) * s.height; }
}  // namespace

WindowSize nextWindowSize(WindowSize now, WindowSize desktop, int direction) {
    WindowSize best = now;
    for (const WindowSize& s : kWindowSizes) {
        if (s.width > desktop.width || s.height > desktop.height || s == now) continue;
        // Width breaks a tie in area, so a window of 960x1280 can still step up to 1280x960.
        const bool thatWay = direction > 0 ? area(s) > area(now) || (area(s) == area(now) && s.width > now.width)
                                           : area(s) < area(now) || (area(s) == area(now) && s.width < now.width);
        if (!thatWay) continue;
        // The nearest one that way: the list is ordered, so the first larger or the last smaller.
        best = s;
        // Going down, the loop runs on so that the last match wins: from 1500x900, up gives
        // 1600x900 and down gives 1440x900.
        if (direction > 0) break;
    }
    return best;
}

WindowSize chosenWindowSize(const platform::PrefsStore& prefs) {
    const WindowSize s{value(prefs, kWindowWidth), value(prefs, kWindowHeight)};
    // Both sides must be positive; a width stored without a height counts as not chosen.
    return s.width > 0 && s.height > 0 ? s : WindowSize{};
}

void chooseWindowSize(platform::PrefsStore& prefs, WindowSize size) {
    prefs.writeInt(kWindowWidth, size.width);
    prefs.writeInt(kWindowHeight, size.height);
}

}  // namespace core::options
