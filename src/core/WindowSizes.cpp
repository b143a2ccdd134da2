/*
 * Picks and stores window sizes that suit the desktop. The stored choice is read by
 * chosenWindowSize(), and chosenWindowSizeWithin() passes it through heldWindowSize() before use.
 * A size of {0, 0} means no choice has been made, or, for a desktop, that it is not known.
 */
#include "core/WindowSizes.h"

#include "core/OptionKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <string>

namespace core::options {
namespace {
long area(WindowSize s) { return static_cast<long>(s.width) * s.height; }
std::string text(WindowSize s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }
}  // namespace

WindowSize nextWindowSize(WindowSize now, WindowSize desktop, int direction) {
    WindowSize best = now;
    for (const WindowSize& s : kWindowSizes) {
        if (s.width > desktop.width || s.height > desktop.height || s == now) continue;
        // Equal areas are ordered by width, so two such sizes can still be told apart. Going up
        // from 1280 x 720 (921,600 pixels) gives 1280 x 800 (1,024,000).
        const bool thatWay = direction > 0 ? area(s) > area(now) || (area(s) == area(now) && s.width > now.width)
                                           : area(s) < area(now) || (area(s) == area(now) && s.width < now.width);
        if (!thatWay) continue;
        // The nearest one that way: the list is ordered, so the first larger or the last smaller.
        best = s;
        // Going down there is no break: later matches overwrite earlier ones until the largest of
        // the smaller sizes is left.
        if (direction > 0) break;
    }
    return best;
}

WindowSize firstWindowSize(WindowSize desktop) {
    if (desktop.width <= 0 || desktop.height <= 0) return kFirstWindowSize;
    if (kFirstWindowSize.width <= desktop.width && kFirstWindowSize.height <= desktop.height) return kFirstWindowSize;
    // On a 1024 x 700 desktop the steps are min(64, 77) = 64, giving 1024 x 576.
    const int steps = std::min(desktop.width / 16, desktop.height / 9);  // exactly 16:9
    return {16 * steps, 9 * steps};
}

WindowSize heldWindowSize(WindowSize wanted, WindowSize desktop) {
    const auto hold = [](int size, int smallest, int most) {
        // The lower bound is cut to the desktop because clamp needs its low end no higher than its
        // high end: a desktop 500 wide holds the width to 500, not 640.
        return most > 0 ? std::clamp(size, std::min(smallest, most), most) : std::max(size, smallest);
    };
    return {hold(wanted.width, kSmallestWindowSize.width, desktop.width),
            hold(wanted.height, kSmallestWindowSize.height, desktop.height)};
}

WindowSize chosenWindowSizeWithin(const platform::PrefsStore& prefs, WindowSize desktop) {
    const WindowSize chosen = chosenWindowSize(prefs);
    // Returned before holding, which would turn "not chosen" into the smallest size.
    if (chosen.width == 0) return chosen;
    const WindowSize held = heldWindowSize(chosen, desktop);
    if (held != chosen)
        platform::Log::write("display: the stored window size " + text(chosen) + " is outside " +
                             text(kSmallestWindowSize) + " .. " + text(desktop) + " (the usable desktop); opening " +
                             text(held));
    return held;
}

WindowSize chosenWindowSize(const platform::PrefsStore& prefs) {
    const WindowSize s{value(prefs, kWindowWidth), value(prefs, kWindowHeight)};
    // If either side is missing or negative both become 0, so callers need to test only the width.
    return s.width > 0 && s.height > 0 ? s : WindowSize{};
}

void chooseWindowSize(platform::PrefsStore& prefs, WindowSize size) {
    prefs.writeInt(kWindowWidth, size.width);
    prefs.writeInt(kWindowHeight, size.height);
}

}  // namespace core::options
