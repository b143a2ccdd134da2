#pragma once
#include <cstdint>

namespace platform {

// The game's clocks. Frame time is the real frame time (capped at kMaxFrame so a stall never
// makes the game spiral) times the global time scale; physics runs in fixed kFixedStep steps
// from an accumulator of scaled time. The scale is global and survives scene loads.
//
// A real frame time that is no number or negative counts as 0, and one above kMaxRealFrame
// (infinity included) as kMaxRealFrame, before any clock sees it: a single bad frame can neither
// leave a clock at infinity nor push it where adding a frame no longer moves it.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrame = 0.1f;
    // A minute: far above any real stall, so the frame-time display still shows each one as it
    // was, and far below where a double clock stops counting frames.
    static constexpr float kMaxRealFrame = 60.0f;

    // Seconds of game time this frame (kFixedStep while a physics step runs).
    float deltaTime() const { return inPhysicsStep_ ? kFixedStep : deltaTime_; }
    // Seconds of real time this frame, unaffected by the scale.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // 0 stops physics and timed sequences; button operations still run. Negative reads as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Game seconds and real seconds since the engine started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }
    // How far game time has run past the last physics step, as a fraction of a step (0..1): the
    // renderer draws moving bodies this far between their last two steps.
    float stepFraction() const { return static_cast<float>(accumulator_ / kFixedStep); }

    // Engine side: advances the clocks by one frame of unscaledDt seconds and returns how many
    // physics steps the accumulator now holds.
    int beginFrame(float unscaledDt);
    void setInPhysicsStep(bool on) { inPhysicsStep_ = on; }

    // Every clock, to put back where it stood (a replay starts from its run's clocks).
    struct State {
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        double time = 0, unscaledTime = 0, accumulator = 0;
        std::uint64_t frameCount = 0;
    };
    State state() const {
        return {deltaTime_, unscaledDeltaTime_, timeScale_, time_, unscaledTime_, accumulator_, frameCount_};
    }
    void restore(const State& s) {
        deltaTime_ = s.deltaTime;
        unscaledDeltaTime_ = s.unscaledDeltaTime;
        timeScale_ = s.timeScale;
        time_ = s.time;
        unscaledTime_ = s.unscaledTime;
        accumulator_ = s.accumulator;
        frameCount_ = s.frameCount;
    }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    double accumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace platform
