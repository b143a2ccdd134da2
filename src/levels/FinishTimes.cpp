/*
 * Turns the finished run clock into the result lines, refreshed each frame but written through
 * show(), which skips unchanged captions.
 */
#include "levels/FinishTimes.h"

#include <string>

#include "core/PrefsKeys.h"
#include "levels/Medal.h"
#include "levels/RunTimeFormat.h"
#include "platform/reflect/Reflection.h"

namespace levels {
namespace {

void show(platform::Text& text, const std::string& caption) {
    if (text.text() != caption) text.setText(caption);
}

}  // namespace

void FinishTimes::reflect(platform::Reflection& r) {
    r.field("clock", clock);
    r.field("shown", shown);
    r.field("time", time);
    r.field("best", best);
    r.field("newBest", newBest);
}

void FinishTimes::frame() {
    // The level is tested here because the medal limits below dereference it.
    const bool finished = clock && clock->level() && clock->finished();
    if (shown) shown->setActive(finished);
    if (!finished) return;
    const bool turkish = core::keys::turkishChosen(prefs());
    if (time) show(*time, std::string(turkish ? "SÜRE " : "TIME ") + formatRunTime(clock->hundredths()));
    if (best) {
        std::string line = std::string(turkish ? "EN İYİ " : "BEST ") + formatRunTime(clock->best());
        // The medal is judged on the best time, so a slower run still shows the one already
        // earned. An empty name drops the separator too.
        const std::string_view medal = medalName(medalFor(medalTimes(*clock->level()), clock->best()), turkish);
        if (!medal.empty()) line += " \u00b7 " + std::string(medal);
        show(*best, line);
    }
    if (newBest) newBest->setActive(clock->newBest());
}

}  // namespace levels
