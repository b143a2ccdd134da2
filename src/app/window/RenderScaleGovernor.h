#pragma once

namespace app {

// Picks the render scale of the 3D view from how long frames take, so that the game holds its
// frame-rate target: lower when frames run over their time, higher again once there is room.
// A software renderer's cost follows the pixel count, the square of the scale, which is what a
// step down aims with.
class RenderScaleGovernor {
public:
    static constexpr float kMinimum = 0.5f;  // the lowest floor there is
    static constexpr float kStep = 0.05f;

    // The least scale it may pick (the quality preset's), from kMinimum to 1; a scale below a
    // new floor rises to it at once.
    void setLowest(float lowest);

    // Takes the seconds the last frame's work took (from its input to its swap, no waiting) and
    // the target frame rate (<= 0: 60); returns the scale to draw the next frame at.
    float update(double workSeconds, int targetFps);
    float scale() const { return scale_; }

private:
    float scale_ = 1;
    float lowest_ = kMinimum;
    double average_ = 0;  // seconds of work a frame, smoothed; 0 until the first frame
    int settling_ = 0;    // frames still to go before the average speaks for the current scale
};

}  // namespace app
