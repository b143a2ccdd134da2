/*
 * Compares the current time with the last input, change and drawn frame to choose whether to draw.
 * The first frame counts as both input and change.
 */
#include "app/window/FramePacer.h"

namespace app {

FramePacer::Decision FramePacer::decide(const Facts& f) {
    if (!started_ || f.input) lastInput_ = f.now;
    if (!started_ || f.input || f.changed || f.animated || f.frozen != wasFrozen_) lastChange_ = f.now;
    started_ = true;
    wasFrozen_ = f.frozen;

    Decision d;
    if (f.frozen) {
        d.draw = f.now - lastChange_ < kSettleSeconds || f.now - lastDrawn_ >= kStillRefresh;
    } else if (f.garage && f.now - lastInput_ >= kRestAfter) {
        d.resting = true;
        // Drawing after a skipped frame and skipping after a drawn one gives every second frame.
        d.draw = skippedLast_ || f.changed;
    }
    skippedLast_ = !d.draw;
    if (d.draw) lastDrawn_ = f.now;
    return d;
}

}  // namespace app
