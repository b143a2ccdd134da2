#pragma once

namespace app {

// Decides, frame by frame, whether the window draws and presents what the logic just did, and
// whether the 3D view may rest at a lower render scale. The logic itself always runs at its full
// rate; only the drawing rests:
// - the garage left untouched for kRestAfter seconds draws every second frame, its 3D view at
//   kRestingScale at most, until the next input;
// - over a frozen world (time scale 0) a frame is drawn only when its picture may differ from the
//   last one: on input, on a change the caller names, while the UI moves by itself, for
//   kSettleSeconds after the last change (the freeze itself included), and once every
//   kStillRefresh seconds in case something changed that no rule saw.
class FramePacer {
public:
    static constexpr double kRestAfter = 3;       // seconds without input before the garage rests
    static constexpr float kRestingScale = 0.5f;  // the resting 3D view's render scale, at most
    static constexpr double kSettleSeconds = 0.5;
    static constexpr double kStillRefresh = 0.5;

    // What the frame that just ran did and shows.
    struct Facts {
        double now = 0;         // seconds on any steady clock
        bool input = false;     // any window event reached the game this frame
        bool changed = false;   // something must show at once: a screenshot, a new size or scene
        bool animated = false;  // the UI moves on its own: a pulsing focus ring, a blinking caret,
                                // an immediate-mode label, touch controls fading
        bool garage = false;    // the garage is the running scene
        bool frozen = false;    // the time scale is 0
    };
    struct Decision {
        bool draw = true;      // draw and present this frame
        bool resting = false;  // the 3D view may draw at kRestingScale
    };
    Decision decide(const Facts& facts);

private:
    double lastInput_ = 0;
    double lastChange_ = 0;  // the last input, named change or freeze
    double lastDrawn_ = 0;
    bool started_ = false;
    bool wasFrozen_ = false;
    bool skippedLast_ = false;  // the resting garage's last frame was not drawn
};

}  // namespace app
