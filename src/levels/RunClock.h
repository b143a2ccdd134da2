#pragma once
#include <optional>
#include <string>

#include "levels/TimedLevel.h"
#include "platform/carkit/CarController.h"
#include "platform/scene/Script.h"

namespace platform {
class Scene;
}

namespace levels {

// Whether an input drives (any pedal, the steering or the handbrake): the first one starts a run's clock.
bool anyDrivingInput(const platform::carkit::CarInput& in);

// Times a level run in game time. At the world's start it takes the level the mode builds
// (chosenTimedLevel); with none it never runs. The first physics step in which the player car
// has control and any driving input (throttle, brake, steer, handbrake) starts it; it counts
// every physics step from that one until finish(), so a run's time is a whole number of
// 0.02 s steps, the same for the same inputs, and pauses and the finish freeze (time scale 0, no
// steps) do not count.
class RunClock final : public platform::Script {
public:
    std::string_view className() const override { return "RunClock"; }
    void reflect(platform::Reflection& r) override;

    static constexpr int kHundredthsPerStep = 2;  // one fixed physics step of 0.02 s

    platform::Ref<platform::carkit::CarController> car;  // the player car's: its input starts the clock

    // The clock of the running scene, on the world's script holder; null where there is none.
    static RunClock* find(platform::Scene& scene);

    // The level timed in this scene, none in untimed modes.
    const std::optional<TimedLevel>& level() const { return level_; }
    // levelId() of that level, empty in untimed modes.
    std::string levelId() const;

    bool running() const { return started_ && !finished_; }  // started, not finished
    bool finished() const { return finished_; }
    // Finished, and its time beat the stored best (or there was none); the store holds it now.
    bool newBest() const { return newBest_; }

    int steps() const { return steps_; }  // physics steps counted so far
    int hundredths() const { return steps_ * kHundredthsPerStep; }
    double seconds() const { return steps_ * 0.02; }
    // The level's best in hundredths after this run (this run's when newBest), 0 for none.
    int best() const { return best_; }

    // The level is done (its final checkpoint, its parking success): stops the clock and stores
    // the time as the level's best when it beats it. Only the first call of a run counts; a
    // call before the clock started (or in an untimed mode) finishes nothing.
    void finish();

protected:
    void start() override;
    void physicsStep() override;

private:
    std::optional<TimedLevel> level_;
    bool started_ = false;
    bool finished_ = false;
    bool newBest_ = false;
    int steps_ = 0;
    int best_ = 0;
};

}  // namespace levels
