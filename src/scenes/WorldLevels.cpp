/*
 * Assembles the playable levels around one run clock and one list of gates. buildWorldLevels
 * bundles the finish menu, car parts, sounds and clock into a LevelWiring that the city, parking
 * and race-track builders share, then hands the gates to the on-screen pointer. It reads fields of
 * genel and a child of the finish menu, so the maps and menus have to be built first.
 */
#include "scenes/WorldLevels.h"
#include "scenes/GhostCarModel.h"

#include "core/ArabaCrash.h"
#include "core/Genel.h"
#include "frontend/LanguageFinish.h"
#include "levels/CheckpointGenel.h"
#include "levels/CheckpointPointer.h"
#include "levels/RunClock.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CityCheckpointLevels.h"
#include "scenes/LevelFinishButtons.h"
#include "scenes/ParkingLevelBays.h"
#include "scenes/PlayerCar.h"
#include "scenes/RaceTrackLevels.h"
#include "scenes/RunTimeDisplays.h"
#include "scenes/UiParts.h"
#include "scenes/WorldMenus.h"

namespace scenes {
namespace {

using platform::SceneObject;

platform::SoundSource& sound(SceneObject& on, const char* clip) {
    auto& s = on.add<platform::SoundSource>();
    s.clip = clip;
    return s;
}

// Top middle of the screen: an arrow turning towards the next gate over its distance.
void buildPointer(SceneObject& dashboard, SceneObject& car, GateList gates) {
    SceneObject& pointer = ui::element(dashboard, "CheckpointPointer", {0, -540}, {400, 300});
    auto& script = pointer.add<levels::CheckpointPointer>();
    // The script sits on the outer element and the drawing under Shown, so hiding Shown leaves the
    // script's own object active.
    SceneObject& shown = ui::element(pointer, "Shown", {0, 0}, {400, 300});
    SceneObject& arrow = ui::element(shown, "Arrow", {0, -40}, {160, 160});
    auto shaft = [&](const char* name, glm::vec2 at, glm::vec2 size) {
        platform::Image& part = ui::panel(arrow, name, at, size, ui::kAccentColor);
        part.raycastTarget = false;
    };
    shaft("Shaft", {0, 20}, {34, 110});
    shaft("HeadLeft", {-22, -38}, {26, 70});
    shaft("HeadRight", {22, -38}, {26, 70});
    // The two strokes lean opposite ways to form the point: their centres are 22 off the axis, and
    // 35 * sin 35 = 20 brings their upper ends almost together in the middle.
    arrow.child("HeadLeft")->transform().setLocalEulerAngles({0, 0, -35});
    arrow.child("HeadRight")->transform().setLocalEulerAngles({0, 0, 35});
    platform::Text& distance = ui::label(shown, "Distance", "", {0, 100}, {400, 90}, 64);
    distance.bold = true;
    script.car = car;
    script.arrow = arrow;
    script.distance = distance;
    script.shown = shown;
    script.gates = std::move(gates);
}

}  // namespace

SceneObject& buildWorldLevels(platform::Scene& scene, SceneObject& scripts, core::Genel& genel,
                              const PlayerCarParts& player, const WorldMenuParts& menus) {
    auto& runClock = scripts.add<levels::RunClock>();
    runClock.car = player.controller;
    SceneObject& sounds = scene.create("LevelSounds");
    LevelWiring wiring{menus.finishMenu,
                       menus.finishMenu.child("Box/Reward")->get<platform::Text>(),
                       player.controller,
                       player.body,
                       player.car.get<core::ArabaCrash>(),
                       sound(sounds, "checkpoint"),
                       sound(sounds, "finish"),
                       runClock};
    // Passed to the city and race-track builders and then moved into the pointer, so the move has
    // to come after both.
    GateList gates;
    genel.CheckpointLevel = buildCityCheckpointLevels(scene, wiring, gates);
    genel.ParkLevel = buildParkingLevels(scene, wiring, menus.dashboard);
    auto& series = scripts.add<levels::CheckpointGenel>();
    // Takes the overlay that buildWorldMenus stored in genel; before that call the field would not
    // be set.
    series.Loading = genel.menus.Loading;
    buildRaceTrackLevels(*genel.RaceTrackMap, series, wiring, gates);
    buildLevelFinishButtons(menus.finishMenu, genel, series, scripts.add<frontend::LanguageFinish>());
    buildPointer(menus.dashboard, player.car, std::move(gates));
    // The HUD, the finish times and the ghost car get the same clock as the levels, so they all
    // follow one run.
    buildRunTimeHud(menus.dashboard, runClock);
    buildFinishTimes(menus.finishMenu, runClock);
    return buildGhostCar(scene, runClock, menus.dashboard);
}

}  // namespace scenes
