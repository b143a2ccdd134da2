#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/replay/PoseRing.h"
#include "platform/replay/RunRecording.h"
#include "platform/scene/Handle.h"

namespace platform {
class Engine;
class EventBindings;
class Scene;
class SceneObject;
namespace carkit {
class CarController;
}
}  // namespace platform

namespace platform::replay {

// The engine's one seam for replays. While a run scene (one `configure` names) is running it
// records the run: its start state as the scene begins to build, then every frame's unscaled
// length, the input delivered between frames (the UI bindings that input ran, the walking sticks
// the keys or pads held, the screen's size), the driven car's input at every physics step, a
// check byte of the car's pose after every step and, every PoseStream::kSampleSteps steps, a pose
// sample for the stream and the 30 s ring buffer. The run ends when another scene begins to
// build or endRun() is called; `onRunEnded` then receives it.
//
// While playing (ReplayPlayer), it does the reverse at the same points: the recorded car input
// is set before each step, and nothing is recorded.
//
// Costs, while recording: a few compares and appends a frame and a step; a scan of the scene's
// scripts a second for the driven car and the tracked bodies.
class RunTape {
public:
    struct Options {
        std::vector<std::string> runScenes;    // the scenes whose runs are recorded
        std::vector<std::string> trackedTags;  // the moving bodies the pose stream follows near the car
        float trackRadius = 40;                // metres from the car
        std::size_t maxTracked = 8;            // the nearest ones, at most this many a sample
        // A run whose recording grows past this many bytes (a long free drive) is no longer kept:
        // its inputs and full pose stream are dropped, the ring buffer goes on.
        std::size_t maxBytes = std::size_t{2} << 20;
    };

    RunTape();
    ~RunTape();
    RunTape(const RunTape&) = delete;
    RunTape& operator=(const RunTape&) = delete;

    void configure(Options options) { options_ = std::move(options); }
    const Options& options() const { return options_; }
    // Receives each run as it ends (not while playing).
    std::function<void(const RunRecording&)> onRunEnded;

    // The run being recorded, or nullptr.
    const RunRecording* recording() const { return recording_.get(); }
    bool recordingRun() const { return recording_ != nullptr; }
    // The run being recorded as it would end now (its end state taken here), else a copy of the
    // last run that ended; nothing when there is neither.
    std::unique_ptr<RunRecording> latest() const;
    // The last 30 s of game time of the run being recorded or played (empty outside one).
    PoseStream recentPoses() const { return ring_.recent(bodies_); }
    // The scene object a tracked body of the current run's pose stream is, or nullptr once gone.
    SceneObject* trackedObject(std::uint32_t id) const;
    // Ends the run being recorded now (the game is quitting): onRunEnded receives it.
    void endRun();

    // --- The engine's side. ---
    void frameBegins(float unscaledDt);
    void frameEnded();
    void stepBegins(Scene& scene);
    void stepEnded(Scene& scene);
    // From the scene manager: a scene begins to build, the scene it replaces has left, it is live.
    void sceneBuilding(const std::string& name);
    void sceneLeft();
    void sceneLive();
    // From EventBindings::run, around every run of an element's bindings: a run outside the
    // frame and outside any other run is the player's input and is recorded.
    void bindingsRunning(const EventBindings& bindings, PointerEventType type);
    void bindingsDone();
    // From Joystick::hold: the keys or a pad hold the walking sticks of `side` at `value`.
    void sticksHeld(int side, glm::vec2 value);
    // From KeyCapture::take: a waiting capture (the controls panel) is handed a press.
    void pressCaptured(int scancode, std::string_view padButton);

    // --- ReplayPlayer's side. ---
    // Plays `run` from here on: the car inputs are set at each step, nothing is recorded, and
    // the run's end state is taken where the recording took it. Nothing: stops playing.
    void play(const RunRecording* run);
    bool playing() const { return playing_ != nullptr; }
    // The run being played, or nullptr.
    const RunRecording* played() const { return playing_; }
    // The end the playback reached (set once it ended, by a scene change or finish()).
    const EndState* playedEnd() const { return playedEnded_ ? &playedEnd_ : nullptr; }
    // The playback's frames and steps so far.
    std::uint32_t frames() const { return frames_; }
    std::uint32_t steps() const { return steps_; }
    // The first step whose check byte differed from the recording's, or -1.
    std::int64_t firstDeparture() const { return departure_; }
    // Takes the playback's end state now, if no scene change took it.
    void finishPlayback();

private:
    struct Tracker;
    void startRun(const std::string& scene);
    void finishRun();
    EndState endState() const;
    carkit::CarController* drivenCar(Scene& scene);
    bool recordingInput() const;
    // The input event delivered before the next frame, and roughly what it adds to the file.
    void addEvent(InputEvent e, std::size_t bytes);

    Options options_;
    std::unique_ptr<RunRecording> recording_;
    std::unique_ptr<RunRecording> lastRun_;
    std::unique_ptr<Tracker> tracker_;
    PoseRing ring_;
    std::vector<TrackedBody> bodies_;
    bool inRun_ = false;  // a run scene is running (recorded, or too long to keep)
    bool inFrame_ = false;
    bool loading_ = false;
    int bindingDepth_ = 0;
    std::uint32_t frames_ = 0;
    std::uint32_t steps_ = 0;
    std::size_t bytes_ = 0;  // what the recording holds, roughly
    PrefsMap startPrefs_;    // the store as the run's scene began to build
    glm::vec2 sticks_[2]{};  // the last held value of each side
    int screenWidth_ = 0, screenHeight_ = 0;
    const carkit::CarController* lastCar_ = nullptr;  // the car of the last recorded input
    const RunRecording* playing_ = nullptr;
    std::size_t nextInput_ = 0;
    EndState playedEnd_;
    bool playedEnded_ = false;
    std::int64_t departure_ = -1;
};

}  // namespace platform::replay
