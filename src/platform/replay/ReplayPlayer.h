#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/replay/RunRecording.h"

namespace platform {
class Engine;
class PrefsStore;
}  // namespace platform

namespace platform::replay {

// Plays a recorded run again by re-simulating it on the engine: the engine's store is swapped
// for a memory-only copy of the run's start state (the player's own files are never written),
// the clocks, the random generator, the screen and the controls' mode are set as the run had
// them, the run's scene is loaded, and every frame gets the recorded input and length. The
// engine's store and state come back when the player is destroyed; load a scene then.
//
// The player's clock counts the run's own unscaled seconds: advance() runs the recorded frames
// that fit into the time given (a speed is the caller's factor), seeking back re-simulates from
// the start at full speed.
class ReplayPlayer {
public:
    ReplayPlayer(Engine& engine, const RunRecording& run);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Loads the run's scene from its start state. False, with `problem`, when the scene is not
    // known (or the run has no frames).
    bool begin(std::string& problem);

    // Runs the frames that fit into `seconds` more of the run's unscaled time.
    void advance(double seconds);
    // Runs to just before frame `frame` (0 = the start); going back re-simulates from the start.
    void seekToFrame(std::uint32_t frame);
    // Seeks to the last frame that begins at or before `seconds` of the run.
    void seekToSeconds(double seconds);
    // Runs every frame that is left, and takes the end state.
    void runToEnd();

    std::uint32_t frame() const { return next_; }
    std::uint32_t frameCount() const { return static_cast<std::uint32_t>(run_.frameSeconds.size()); }
    double seconds() const { return clock_; }  // the run's unscaled seconds played
    double length() const { return length_; }  // the run's unscaled seconds in all
    bool atEnd() const { return next_ >= frameCount(); }
    // The end state the playback reached (after runToEnd), or nullptr.
    const EndState* end() const;
    // The first physics step whose car pose departs from the recording, or -1.
    std::int64_t firstDeparture() const;

private:
    void restart();
    void runFrame();
    void deliverEvents();

    Engine& engine_;
    const RunRecording& run_;
    std::unique_ptr<PrefsStore> playerStore_;  // the player's own, while the scratch one is in
    std::uint32_t next_ = 0;
    std::size_t nextEvent_ = 0;
    double clock_ = 0;
    double played_ = 0;  // the unscaled seconds of the frames run
    double length_ = 0;
    bool begun_ = false;
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace platform::replay
