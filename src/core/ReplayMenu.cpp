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

void ReplayMenu::WatchReplay() {
    const platform::replay::RunRecording* run = engine().tape().recording();
    if (!run) return;
    // The menu the button was pressed on: the finish menu wins where a crash after the finish
    // opened both.
    platform::SceneObject* from = finishMenu && finishMenu->activeSelf() ? &*finishMenu
                                  : crashMenu && crashMenu->activeSelf() ? &*crashMenu
                                                                         : nullptr;
    if (from) play(run->poses, *from);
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
