/*
 * Re-simulates a recorded run on the live engine and gives the engine its former state back
 * afterwards. begin() puts the player's store and settings aside, and restart() sets up the run's
 * start and loads its scene. All movement then goes through runFrame(), which delivers the events
 * due and runs one frame of the recorded length. next_ and nextEvent_ are the places in the run's
 * frames and events, while clock_ may run ahead of played_ by part of a frame.
 */
#include "platform/replay/ReplayPlayer.h"

#include "platform/carkit/CarControls.h"
#include "platform/character/Joystick.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyCapture.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"

namespace platform::replay {
namespace {

// The `ordinal`-th object with this path, in scene order, active or not.
SceneObject* objectAt(const Scene& scene, const std::string& path, std::uint32_t ordinal) {
    // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name. The
    // name is compared first, so path() is asked just of objects whose name fits.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    SceneObject* found = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        if (found || o.name() != name || o.path() != path) return;
        if (ordinal == 0) found = &o;
        else --ordinal;
    });
    return found;
}

std::unique_ptr<PrefsStore> scratchStore(const PrefsMap& entries) {
    auto store = std::make_unique<PrefsStore>();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) store->writeInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store->writeFloat(key, *f);
        else store->writeText(key, std::get<std::string>(value));
    }
    return store;
}

}  // namespace

// What the engine held before the playback, to give back after it.
struct ReplayPlayer::Saved {
    Time::State time;
    std::uint64_t seed, draws;
    int screenWidth, screenHeight;
    float uiScale;
    carkit::MobileControlMode mode;
};

// Keeps a reference, not a copy: the run must outlive the player.
ReplayPlayer::ReplayPlayer(Engine& engine, const RunRecording& run) : engine_(engine), run_(run) {
    for (float s : run_.frameSeconds) length_ += s;
}

ReplayPlayer::~ReplayPlayer() {
    // A begin() that refused, or was not called, took nothing from the engine, so there is nothing
    // to give back.
    if (!begun_) return;
    engine_.tape().play(nullptr);
    // Unloaded while the scratch store is still in, so what the scene writes as it goes does not
    // reach the player's store.
    engine_.scenes().unloadAll();
    engine_.swapPrefs(std::move(playerStore_));
    engine_.time().restore(saved_->time);
    engine_.random().restore(saved_->seed, saved_->draws);
    engine_.system().setScreenSize(saved_->screenWidth, saved_->screenHeight);
    engine_.system().setUiScale(saved_->uiScale);
    carkit::CarControls::setMode(engine_, saved_->mode);
}

bool ReplayPlayer::begin(std::string& problem) {
    if (!engine_.scenes().has(run_.start.scene)) {
        problem = "the replay's scene '" + run_.start.scene + "' is not part of this game";
        return false;
    }
    if (run_.frameSeconds.empty()) {
        problem = "the replay holds no frames";
        return false;
    }
    System& system = engine_.system();
    saved_ = std::make_unique<Saved>(Saved{engine_.time().state(), engine_.random().seedUsed(),
                                           engine_.random().draws(), system.screenWidth(), system.screenHeight(),
                                           system.uiScale(), carkit::CarControls::mode(engine_)});
    // The run being recorded ends here and is kept, and what leaves the scene running now writes
    // to the player's own store, as leaving it would.
    engine_.tape().endRun();
    engine_.scenes().unloadAll();
    // The player's store is taken out here, once; the swaps in restart() then just replace one
    // scratch store with the next.
    playerStore_ = engine_.swapPrefs(scratchStore({}));
    begun_ = true;
    restart();
    return true;
}

void ReplayPlayer::restart() {
    const StartState& s = run_.start;
    engine_.tape().play(nullptr);
    engine_.scenes().unloadAll();
    engine_.swapPrefs(scratchStore(s.prefs));
    engine_.time().restore(s.time);
    engine_.random().restore(s.seed, s.draws);
    engine_.system().setScreenSize(s.screenWidth, s.screenHeight);
    engine_.system().setUiScale(s.uiScale);
    carkit::CarControls::setMode(engine_, static_cast<carkit::MobileControlMode>(s.controlMode));
    // The tape must be playing before the scene loads, or its sceneBuilding() would take the load
    // for a new run to record.
    engine_.tape().play(&run_);
    engine_.scenes().loadNow(s.scene);
    next_ = 0;
    nextEvent_ = 0;
    clock_ = played_ = 0;
}

void ReplayPlayer::deliverEvents() {
    Scene* scene = engine_.scenes().running();
    // An event's frame is the number of frames run before it: one marked 3 goes out when next_ is
    // 3, ahead of the fourth frame. The index also moves past events whose element is not found,
    // so they are not tried again.
    for (; nextEvent_ < run_.events.size() && run_.events[nextEvent_].frame <= next_; ++nextEvent_) {
        const InputEvent& e = run_.events[nextEvent_];
        if (e.kind == InputEvent::Kind::Screen) {
            engine_.system().setScreenSize(e.width, e.height);
            continue;
        }
        if (!scene) continue;
        if (e.kind == InputEvent::Kind::Capture) {
            scene->system<KeyCapture>().take(KeyCapture::Press{e.scancode, e.path});
            continue;
        }
        if (e.kind == InputEvent::Kind::Stick) {
            Joystick::hold(*scene, e.side == 0 ? Joystick::Side::Left : Joystick::Side::Right, e.stick);
            continue;
        }
        SceneObject* element = objectAt(*scene, e.path, e.ordinal);
        const EventBindings* bindings = element ? element->get<EventBindings>() : nullptr;
        if (!bindings) continue;
        if (e.pointer) {
            const PointerEvent pointer{e.type,  e.pointerId,     e.position,
                                       e.delta, e.pressPosition, Ref<SceneObject>(*element)};
            scene->system<EventSystem>().deliverAgain(pointer);
        } else {
            bindings->run(e.type);
        }
    }
}

void ReplayPlayer::runFrame() {
    deliverEvents();
    const float seconds = run_.frameSeconds[next_];
    engine_.frame(seconds);
    played_ += seconds;
    ++next_;
    if (!atEnd()) return;
    // What the input did after the last frame, before the recording's end was taken.
    deliverEvents();
    engine_.tape().finishPlayback();
}

void ReplayPlayer::advance(double seconds) {
    if (!begun_) return;
    // Time that does not fill a frame stays in clock_. With frames of 0.02 s, advance(0.05) runs
    // two and leaves 0.01 over, and a further advance(0.01) runs the third; the 1e-9 absorbs
    // rounding in the sums.
    clock_ += seconds;
    while (!atEnd() && played_ + run_.frameSeconds[next_] <= clock_ + 1e-9) runFrame();
    if (atEnd()) clock_ = played_;
}

void ReplayPlayer::seekToFrame(std::uint32_t frame) {
    if (!begun_) return;
    // The simulation cannot run backwards, so an earlier frame means a new start. A frame past the
    // end stops at the end.
    if (frame < next_) restart();
    while (!atEnd() && next_ < frame) runFrame();
    clock_ = played_;
}

void ReplayPlayer::seekToSeconds(double seconds) {
    // With frames of 0.02 s, 0.05 s gives frame 2, which begins at 0.04; seekToFrame() then sets
    // the clock to that beginning.
    std::uint32_t frame = 0;
    double t = 0;
    while (frame < frameCount() && t + run_.frameSeconds[frame] <= seconds + 1e-9) t += run_.frameSeconds[frame++];
    seekToFrame(frame);
}

void ReplayPlayer::runToEnd() { seekToFrame(frameCount()); }

const EndState* ReplayPlayer::end() const { return begun_ ? engine_.tape().playedEnd() : nullptr; }

std::int64_t ReplayPlayer::firstDeparture() const { return engine_.tape().firstDeparture(); }

}  // namespace platform::replay
