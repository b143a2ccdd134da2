#pragma once

namespace platform {

// How the player works the game now: by keys and pads, or by a pointer (the mouse or a touch
// screen). The last input decides, and the touch controls (TouchOnly groups) follow it: a key
// or pad input fades them out over kFadeSeconds of unscaled time, so a paused game fades them
// too; a pointer press shows them at once. One per engine: it survives scene loads and is never
// stored, so each run starts the desktop way, with the touch controls hidden.
class InputStyle {
public:
    static constexpr float kFadeSeconds = 0.25f;

    // A key or pad button went down, or a stick or trigger left its rest.
    void keysUsed() { pointer_ = false; }
    // A pointer went down (a mouse button, a finger, the console's press and click).
    void pointerUsed() {
        pointer_ = true;
        shown_ = 1;
    }
    // Runs the fade; the engine calls it once a frame.
    void advance(float unscaledSeconds);

    bool pointerLast() const { return pointer_; }
    // How much of the touch controls shows: 1 while a pointer is in use, down to 0 once faded.
    float touchShown() const { return shown_; }

private:
    bool pointer_ = false;
    float shown_ = 0;
};

}  // namespace platform
