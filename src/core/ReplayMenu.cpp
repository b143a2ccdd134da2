#include "core/ReplayMenu.h"

#include <memory>

#include "core/PoseStreamReplay.h"
#include "core/PrefsKeys.h"
#include "core/ResimulatedReplay.h"
#include "core/SceneNames.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarWheel.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/replay/RunRecording.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/Scene.h"

namespace core {

void ReplayMenu::reflect(platform::Reflection& r) {
    r.operation("InstantReplay", this, &ReplayMenu::InstantReplay);
    r.operation("WatchReplay", this, &ReplayMenu::WatchReplay);
    r.field("viewer", viewer);
    r.field("car", car);
    r.field("pauseMenu", pauseMenu);
    r.field("finishMenu", finishMenu);
    r.field("crashMenu", crashMenu);
}

void ReplayMenu::InstantReplay() {
    if (pauseMenu) play(engine().tape().recentPoses(), *pauseMenu);
}

namespace {

// The run's poses up to now where it is not recorded whole: a playback's up to where it stands,
// so the world freezes as long as when the run was recorded; else, for a run too long to keep
// whole, its last 30 s.
platform::replay::PoseStream runSoFar(const platform::replay::RunTape& tape) {
    const platform::replay::RunRecording* played = tape.played();
    if (!played) return tape.recentPoses();
    platform::replay::PoseStream upToNow;
    upToNow.bodies = played->poses.bodies;
    for (const platform::replay::PoseSample& s : played->poses.samples)
        if (s.step <= tape.steps()) upToNow.samples.push_back(s);
    return upToNow;
}

}  // namespace

void ReplayMenu::WatchReplay() {
    // The menu the button was pressed on: the finish menu wins where a crash after the finish
    // opened both.
    platform::SceneObject* from = finishMenu && finishMenu->activeSelf() ? &*finishMenu
                                  : crashMenu && crashMenu->activeSelf() ? &*crashMenu
                                                                         : nullptr;
    if (!from) return;
    const platform::replay::RunTape& tape = engine().tape();
    if (tape.recordingRun()) watch(*from);
    // A run played again ends on its press, which then does nothing. A press in the middle of it
    // is one from before WATCH REPLAY re-simulated, which froze the world: it does again.
    else if (!tape.played() || tape.frames() < tape.played()->frameSeconds.size()) play(runSoFar(tape), *from);
}

void ReplayMenu::watch(platform::SceneObject& from) {
    if (!viewer) return;
    auto source = std::make_shared<ResimulatedReplay>(engine().watch());
    const std::string at = viewer->object().path();
    const bool finished = finishMenu && &from == &*finishMenu;
    const int mode = prefs().readInt(keys::kStartGO);
    engine().watch().request(
        [source, at](platform::Scene& scene) {
            platform::SceneObject* o = scene.findAny(at);
            if (auto* replayed = o ? o->get<ReplayViewer>() : nullptr) replayed->watch(source);
        },
        // As the finish menu's continue and the crash menu's garage button leave the world.
        [finished, mode](platform::Engine& e) {
            e.prefs().writeInt(keys::kCheckpointActive, finished && mode == 5 ? 1 : 0);
            e.prefs().writeInt(keys::kParkingActive, finished && mode == 3 ? 1 : 0);
            e.scenes().loadNow(names::kGarageScene);
        });
}

void ReplayMenu::play(platform::replay::PoseStream stream, platform::SceneObject& returnTo) {
    if (!viewer || !car || stream.empty()) return;
    std::vector<platform::Ref<platform::SceneObject>> bodies;
    for (std::uint32_t id = 0; id < stream.bodies.size(); ++id) {
        platform::SceneObject* o = engine().tape().trackedObject(id);
        bodies.emplace_back(o ? platform::Ref<platform::SceneObject>(*o) : platform::Ref<platform::SceneObject>());
    }
    std::vector<platform::Ref<platform::SceneObject>> wheels;
    if (const auto* controller = car->get<platform::carkit::CarController>())
        for (const auto& w : controller->wheels)
            if (w && w->model()) wheels.emplace_back(*w->model());
    viewer->open(std::make_unique<PoseStreamReplay>(std::move(stream), *car, bodies, wheels), returnTo);
}

}  // namespace core
