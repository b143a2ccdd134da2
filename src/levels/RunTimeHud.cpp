/*
 * Each frame switches the panel by whether the clock has a level, then writes the clock's count as
 * text.
 */
#include "levels/RunTimeHud.h"

#include "levels/RunTimeFormat.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void RunTimeHud::reflect(platform::Reflection& r) {
    r.field("clock", clock);
    r.field("time", time);
    r.field("shown", shown);
}

void RunTimeHud::frame() {
    const bool timed = clock && clock->level();
    if (shown) shown->setActive(timed);
    if (!timed || !time) return;
    const std::string text = formatRunTime(clock->hundredths());
    // Frames between two physics steps give the same text, so it is set only on a change.
    if (time->text() != text) time->setText(text);
}

}  // namespace levels
