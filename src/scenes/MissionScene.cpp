/*
 * Assembles the mission scene by calling the part builders in the order their results are needed.
 * The scripts come first because the HUD takes the mission list and the pause component. The map
 * supplies the suspects' routes, the player's car feeds the controls and instruments, and the HUD
 * supplies the objects these are placed in. The missions and the replay screen come last, since
 * they draw on the car, the camera rig and the HUD together.
 */
#include "scenes/MissionScene.h"
#include "scenes/ReplayScreen.h"

#include <string>

#include "diagnostics/FpsBelirt.h"
#include "frontend/LanguageArayuz.h"
#include "frontend/LanguagePolis.h"
#include "levels/LevelsOyun.h"
#include "levels/MissionGoal.h"
#include "levels/MissionPause.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/ChaseCameraRig.h"
#include "scenes/DrivingControls.h"
#include "scenes/GarageShops.h"
#include "scenes/InstrumentPanel.h"
#include "scenes/MissionHud.h"
#include "scenes/MissionLevels.h"
#include "scenes/MissionMap.h"
#include "scenes/PlayerCar.h"
#include "scenes/PoliceEquipment.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using platform::SceneObject;

// In front of the police station; mission 3 starts here, the others move the car.
constexpr glm::vec3 kCarStart{40, kMissionGround + 0.05f, 2230};
// The whole map lies within sight.
constexpr float kFarClip = 1500;

}  // namespace

void buildMissionScene(platform::Scene& scene) {
    SceneObject& scripts = scene.create("MissionScripts");
    scripts.add<diagnostics::FpsBelirt>();
    auto& list = scripts.add<levels::LevelsOyun>();
    auto& pause = scripts.add<levels::MissionPause>();
    auto& language = scripts.add<frontend::LanguagePolis>();
    scripts.add<frontend::LanguageArayuz>();

    const MissionMapParts map = buildMissionMap(scene);
    const PlayerCarParts player = buildPoliceCars(scene);
    player.car.transform().setPosition(kCarStart);
    list.player = player.car;
    attachWorldCarLook(scene, player.model);

    // The camera starts 3 above the car and 7 back along z, at (40, 98.05, 2223).
    const ChaseCameraRig rig = buildChaseCameraRig(scene, kCarStart + glm::vec3(0, 3, -7));
    rig.camera.setFarClip(kFarClip);

    SceneObject& canvas = scene.create("MissionCanvas");
    canvas.add<platform::Canvas>();
    const MissionHudParts hud = buildMissionHud(canvas, list, pause);
    // The dashboard and the controller buttons have the same type and the next two calls take them
    // in opposite order, so a mix-up would still compile.
    buildDrivingControls(hud.controllerButtons, hud.dashboard, player, rig.extension);
    buildInstrumentPanel(hud.dashboard, hud.controllerButtons, player);
    buildPoliceEquipment(scene, hud.equipment, hud.dashboard, player);
    // The context only holds references, and map and hud are locals of this function, so it must
    // not be kept beyond the build. The whole canvas is passed as the driving interface, so a bust
    // hides all of the HUD and not just the driving buttons.
    buildMissionLevels({scene, map, list, language, hud, player.car, rig.carCamera, canvas});
    buildReplayScreen(scene, {canvas,
                              player.car,
                              rig.camera,
                              nullptr,
                              {&hud.dashboard, &hud.controllerButtons, &hud.equipment},
                              hud.pauseMenu,
                              kMissionInstantReplayAt,
                              nullptr,
                              nullptr});
}

}  // namespace scenes
