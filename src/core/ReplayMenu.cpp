#include "core/ReplayMenu.h"

#include <memory>

#include "core/PoseStreamReplay.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarWheel.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/replay/RunRecording.h"
#include "platform/replay/RunTape.h"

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

// The run's poses up to now. A playback of the run gives the same ones, so a replay watched in a
// run plays again when the run is played again, freezing the world for as long. A run too long to
// keep whole keeps only its last 30 s.
platform::replay::PoseStream runSoFar(const platform::replay::RunTape& tape) {
    if (const platform::replay::RunRecording* run = tape.recording()) return run->poses;
    const platform::replay::RunRecording* played = tape.played();
    if (!played) return tape.recentPoses();
    platform::replay::PoseStream upToNow;
    upToNow.bodies = played->poses.bodies;
    for (const platform::replay::PoseSample& s : played->poses.samples)
        if (s.step <= tape.steps()) upToNow.samples.push_back(s);
    return upToNow;
}

}  // namespace

void ReplayMenu::WatchReplay() {    // The menu the button was pressed on: the finish menu wins where a crash after the finish
    // opened both.
    platform::SceneObject* from = finishMenu && finishMenu->activeSelf() ? &*finishMenu
                                  : crashMenu && crashMenu->activeSelf() ? &*crashMenu
                                                                         : nullptr;
    if (from) play(runSoFar(engine().tape()), *from);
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
