#pragma once
#include "core/ReplayViewer.h"
#include "platform/replay/PoseStream.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace core {

// The world menus' replay buttons. INSTANT REPLAY, in the pause menu, plays the last 30 s of the
// run's poses with the world frozen under it, then the pause menu shows again. WATCH REPLAY, on
// the finish and crash menus, ends the run and plays it again from its inputs (ReplayWatch, on
// a scratch store); leaving it goes where the menu's way on leads: the finish of a checkpoint or
// parking level to its level list, anything else to the garage. A run too long to keep whole
// plays its last 30 s of poses instead, back to the menu. With nothing recorded they open nothing.
class ReplayMenu final : public platform::Script {
public:
    std::string_view className() const override { return "ReplayMenu"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<ReplayViewer> viewer;
    platform::Ref<platform::SceneObject> car;  // the driven car
    platform::Ref<platform::SceneObject> pauseMenu;
    platform::Ref<platform::SceneObject> finishMenu;
    platform::Ref<platform::SceneObject> crashMenu;

    void InstantReplay();
    void WatchReplay();

private:
    void watch(platform::SceneObject& from);
    void play(platform::replay::PoseStream stream, platform::SceneObject& returnTo);
};

}  // namespace core
