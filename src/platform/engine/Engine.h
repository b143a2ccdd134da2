#pragma once
#include <memory>

#include "platform/engine/ClassWideValues.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/system/System.h"
#include "platform/time/Time.h"
#include "platform/ui/InputStyle.h"

namespace platform {

class PrefsStore;
class Gui;
namespace replay {
class ReplayWatch;
class RunTape;
}  // namespace replay

// The one engine of the process: clocks, scenes, the preferences store and the desktop
// requests. Everything runs on the thread that calls frame(). Exactly one Engine exists at a
// time; scripts reach it through Engine::current().
class Engine {
public:
    struct Options {
        bool headless = true;
    };
    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();
    static bool exists();

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    PrefsStore& prefs() { return *prefs_; }
    // Puts another store in place of the engine's (a replay's scratch copy) and returns the one
    // it held. Between frames only.
    std::unique_ptr<PrefsStore> swapPrefs(std::unique_ptr<PrefsStore> store);
    // Records the runs and plays them back (platform/replay).
    replay::RunTape& tape() { return *tape_; }
    // WATCH REPLAY's re-simulated playback; the host's frame loop goes through its frame().
    replay::ReplayWatch& watch() { return *watch_; }
    System& system() { return system_; }
    Random& random() { return random_; }
    Gui& gui() { return *gui_; }
    // Keys or pointer: what the player works the game by now; it survives scene loads.
    InputStyle& inputStyle() { return inputStyle_; }

    // The engine's one value of T for a class-wide setting (ClassWideValues); it survives scene
    // loads, not the engine.
    template <class T>
    T& classWide() {
        return classWide_.get<T>();
    }

    // The global listener volume, 0..1; it survives scene loads.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v) { listenerVolume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // One frame of unscaledDt real seconds: the touch controls' fade, starts, physics steps,
    // frame, timed sequences, followFrame, the immediate-mode pass, destroys, a due scene
    // change, and the store's hand-off to its writer. Input is delivered by the caller before
    // this.
    void frame(float unscaledDt);

private:
    Time time_;
    SceneManager scenes_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<replay::RunTape> tape_;
    std::unique_ptr<replay::ReplayWatch> watch_;
    System system_;
    Random random_;
    InputStyle inputStyle_;
    ClassWideValues classWide_;
    float listenerVolume_ = 1;
};

}  // namespace platform
