#include "scenes/SandboxScene.h"

#include "core/SceneNames.h"
#include "diagnostics/FpsBelirt.h"
#include "diagnostics/fpsShow.h"
#include "diagnostics/test.h"
#include "platform/scene/Scene.h"
#include "scenes/SandboxProbe.h"

namespace scenes {

void buildSandbox(platform::Scene& scene) {
    platform::SceneObject& diagnostics = scene.create("Diagnostics");
    diagnostics.add<diagnostics::FpsBelirt>();
    diagnostics.add<diagnostics::fpsShow>();

    platform::SceneObject& leader = scene.create("Leader");
    leader.setTag(std::string(core::names::kTagPlayer));
    leader.transform().setEulerAngles({10, 20, 30});

    platform::SceneObject& turner = scene.create("Turner");
    auto& follower = turner.add<diagnostics::test>();
    follower.go = turner.addChild("Arrow");
    follower.go2 = leader;

    platform::SceneObject& props = scene.create("Props");
    platform::SceneObject& crate = props.addChild("Crate");
    crate.transform().setPosition({1, 2, 3});
    platform::SceneObject& lid = crate.addChild("Lid");
    lid.transform().setLocalPosition({0, 1, 0});
    lid.setTag(std::string(core::names::kTagSpawnPoint));
    platform::SceneObject& lamp = props.addChild("Lamp");
    lamp.setTag(std::string(core::names::kTagBina));
    lamp.addChild("Bulb");
    lamp.setActive(false);

    scene.create("Probe").add<SandboxProbe>().lamp = lamp;
}

}  // namespace scenes
