#pragma once
#include <functional>
#include <memory>

#include "platform/replay/RunRecording.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace platform::replay {

class ReplayPlayer;

// WATCH REPLAY: the run the player is in, played again from its inputs while the player looks on.
// The game asks for it and moves it by its viewer; the host (the window's frame loop, the
// console's `frames` and `seconds`) calls frame() where it would call Engine::frame, and while
// watching() delivers the running scene no input but the viewer's own controls. Meanwhile the
// engine's store is the ReplayPlayer's scratch copy: nothing the replayed run writes reaches the
// player's files.
class ReplayWatch {
public:
    // The replayed scene's viewer, told of every host frame.
    class Viewer {
    public:
        virtual ~Viewer() = default;
        // Before the replay moves: `realDt` real seconds passed; the viewer sets where to go (moveTo).
        virtual void pace(float realDt) = 0;
        // After it moved, before the picture is drawn: the viewer places its cameras.
        virtual void shown(float realDt) = 0;
    };
    // Runs on the replayed scene each time it is loaded (the start, and every seek back), before
    // its first frame: it opens the scene's viewer.
    using Opened = std::function<void(Scene&)>;
    // Runs once the player left: the replayed scene is gone and the player's own store, clocks
    // and random are back; it loads the scene the game goes on in.
    using Left = std::function<void(Engine&)>;

    explicit ReplayWatch(Engine& engine);
    ~ReplayWatch();
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // At the next host frame the run being recorded ends and plays from its start. Ignored while
    // a replay is watched or played (a verify's playback), or when no run is being recorded whole.
    void request(Opened opened, Left left);
    bool watching() const { return player_ != nullptr; }

    // For the viewer. Where the replay is and how long it is, in the run's unscaled seconds.
    double seconds() const;
    double length() const;
    // The moment to show from the next host frame on: forward plays on, back re-simulates from
    // the start at headless speed.
    void moveTo(double seconds) { target_ = seconds; }
    // Ends the watching at the next host frame.
    void leave() { leaving_ = true; }
    // The viewer of the scene now loaded; null while there is none (it leaves with its scene).
    void attach(Viewer* viewer) { viewer_ = viewer; }
    Viewer* viewer() const { return viewer_; }

    // Ends a watch at once, without going on anywhere (the game quits): the player's own store
    // comes back, to be saved; no scene runs.
    void stop();

    // The host's frame of `unscaledDt` real seconds: starts a requested watch, moves a watched
    // replay, ends a left one; else runs the game's frame.
    void frame(float unscaledDt);

private:
    void begin();
    // `goOn`: the game goes on where Left takes it.
    void end(bool goOn);
    void opened();

    Engine& engine_;
    Opened opened_;
    Left left_;
    bool requested_ = false;
    std::unique_ptr<RunRecording> run_;  // the player reads it: it outlives the player
    std::unique_ptr<ReplayPlayer> player_;
    Viewer* viewer_ = nullptr;
    double target_ = 0;
    bool leaving_ = false;
};

}  // namespace platform::replay
