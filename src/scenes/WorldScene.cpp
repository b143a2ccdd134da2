/*
 * Puts the driving world together: ground and light, four maps, the player's and traffic cars,
 * camera, menus, levels and police work. buildWorldScene calls a builder for each piece and passes
 * the returned parts on to later ones, while the Genel component collects references to many of
 * them. The order of calls matters, because later builders look up objects and components that
 * earlier ones made, and because later objects on the canvas draw over earlier ones.
 */
#include "scenes/WorldScene.h"

#include "core/ArabaCrash.h"
#include "core/Genel.h"
#include "core/RateUs.h"
#include "core/SceneNames.h"
#include "diagnostics/FpsBelirt.h"
#include "frontend/LanguageArayuz.h"
#include "frontend/LanguageOyun.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/GroundCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/AreaEdge.h"
#include "scenes/CarCabin.h"
#include "scenes/CarViewControls.h"
#include "scenes/ChaseCameraRig.h"
#include "scenes/CityMap.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrivingControls.h"
#include "scenes/GarageShops.h"
#include "scenes/InstrumentPanel.h"
#include "scenes/OnFoot.h"
#include "scenes/ParkingMap.h"
#include "scenes/PlayerCar.h"
#include "scenes/PoliceEquipment.h"
#include "scenes/PoliceWork.h"
#include "scenes/RaceTrackMap.h"
#include "scenes/ReplayScreen.h"
#include "scenes/SceneParts.h"
#include "scenes/StuntMap.h"
#include "scenes/TrafficCars.h"
#include "scenes/UiParts.h"
#include "scenes/WorldLevels.h"
#include "scenes/WorldMenus.h"
#include "vehicle/ChaseCameraExtension.h"
#include "vehicle/KontrolSec1.h"
#include "vehicle/ZarvoCamera.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;
namespace names = core::names;

void buildGroundAndSky(platform::Scene& scene) {
    SceneObject& ground = scene.create("Terrain");
    ground.add<platform::GroundCollider>().layer = layers::kScenery;
    // A centimetre below zero, the grass does not share a plane with surfaces laid at y = 0, which
    // would flicker against it.
    addMeshPart(ground, "Grass", Mesh::plane(2000, 2000), makeMaterial(scene, "Grass", {0.3f, 0.45f, 0.25f, 1}),
                {0, -0.01f, 0});
    SceneObject& sun = scene.create("Sun");
    sun.transform().setEulerAngles({50, 150, 0});
    auto& light = sun.add<platform::Light>();
    light.type = platform::Light::Type::Directional;
    light.intensity = 1.1f;
    light.setColor({1, 0.96f, 0.88f, 1});
}

SceneObject& container(platform::Scene& scene, std::string_view name, bool active) {
    SceneObject& o = scene.create(std::string(name));
    o.setActive(active);
    return o;
}

// Adds a new source with each call, so tick and click get separate ones on the same scripts
// object.
platform::SoundSource& sound(SceneObject& on, std::string_view clip) {
    auto& s = on.add<platform::SoundSource>();
    s.clip = std::string(clip);
    return s;
}

}  // namespace

void buildWorldScene(platform::Scene& scene) {
    // Made first, as the steps below fill in fields of the Genel placed on it.
    SceneObject& scripts = scene.create("WorldScripts");
    scripts.add<diagnostics::FpsBelirt>();
    auto& genel = scripts.add<core::Genel>();
    auto& language = scripts.add<frontend::LanguageOyun>();
    scripts.add<frontend::LanguageArayuz>();
    genel.sounds.tick = sound(scripts, "tick");
    genel.menus.click = sound(scripts, "click");
    auto& music = sound(scene.create("Music"), "music");
    music.bus = platform::SoundBus::Music;
    music.loop = true;
    music.playOnAwake = true;
    music.setVolume(core::SoundToggles::kMusicVolume);
    genel.sounds.muzikSes = music;

    buildGroundAndSky(scene);
    genel.GenelMap = buildCityMap(scene);
    const RaceTrackParts track = buildRaceTrackMap(scene);
    genel.RaceTrackMap = track.map;
    genel.RaceTrackSpawn = track.spawn;
    const StuntParts stunt = buildStuntMap(scene);
    genel.StuntMap = stunt.map;
    genel.StuntSpawn = stunt.spawn;
    genel.ParkingMap = buildParkingMap(scene);
    // Runs once all four maps are stored, since &* follows a handle to its object. The track and
    // stunt maps are taken from their parts instead.
    for (platform::SceneObject* area : {&*genel.GenelMap, &track.map, &stunt.map, &*genel.ParkingMap})
        buildAreaEdge(*area);
    // Its contents come with the traffic.
    genel.BotCars = container(scene, "BotCars", true);

    const PlayerCarParts player = buildPoliceCars(scene);
    genel.CarG = player.car;
    genel.menus.car = player.body;
    // Genel's four wheel fields follow the controller's own order, index 0 to 3, so
    // buildPoliceCars must have filled the wheels by now.
    genel.NewScript = player.controller.wheels[0];
    genel.NewScript2 = player.controller.wheels[1];
    genel.NewScript3 = player.controller.wheels[2];
    genel.NewScript4 = player.controller.wheels[3];
    attachWorldCarLook(scene, player.model);
    buildTrafficCars(*genel.BotCars);
    buildTrafficActivation(*genel.GenelMap, player.car, *genel.BotCars);

    const ChaseCameraRig rig = buildChaseCameraRig(scene, {-26.5f, 3, -67});
    SceneObject& carCamera = rig.carCamera;
    vehicle::ChaseCameraExtension& chaseExtension = rig.extension;
    genel.AnaCamera = &rig.camera;
    genel.CarCamera = carCamera;

    SceneObject& canvas = scene.create("WorldCanvas");
    canvas.add<platform::Canvas>();
    // Also sets Genel's loading overlay, which buildWorldLevels reads further down.
    const WorldMenuParts menus = buildWorldMenus(canvas, genel, language);
    buildDrivingControls(menus.controllerButtons, menus.dashboard, player, chaseExtension);
    buildInstrumentPanel(menus.dashboard, menus.controllerButtons, player);
    buildPoliceEquipment(scene, menus.equipment, menus.dashboard, player);
    // After the instruments: the views find the engine sound and the second dial they switch.
    const CabinParts cabin = buildCarCabin(player.car, player.model);
    buildCarViewControls(genel, player, menus, cabin);
    buildOnFoot(scene, genel, player, menus, cabin);
    auto& prompt = scripts.add<vehicle::KontrolSec1>();
    prompt.obje1 = menus.controlPrompt;
    prompt.siyahEkran = menus.blackScreen;
    // The prompt shares Genel's click source, so that field has to be set before this line.
    prompt.click = genel.menus.click;
    // The paths must match the button names buildControlPrompt gives under Box; the second string
    // of each pair names the operation a click calls on the prompt script.
    for (auto [choice, operation] :
         {std::pair{"Steering", "DireksiyonSec"}, {"Arrows", "ArrowSec"}, {"Tilt", "GyroSec"}})
        ui::onClick(*menus.controlPrompt.child(std::string("Box/") + choice), prompt, operation);
    // The car has existed since buildPoliceCars, but its crash and rating components can be linked
    // to their menus only after buildWorldMenus.
    player.car.get<core::ArabaCrash>()->failMenu = menus.crashMenu;
    player.car.get<core::RateUs>()->rate = menus.ratePrompt;
    SceneObject& ghost = buildWorldLevels(scene, scripts, genel, player, menus);
    buildPoliceWork(scene, scripts, menus.equipment, menus.policeMenus, player.car, carCamera, canvas);
    // ArrestMenu is looked up by name and dereferenced, so buildPoliceWork has to run first. It
    // becomes the rating prompt's second companion, after the crash menu.
    placeRatePromptBesideLicenceCheck(menus, *menus.policeMenus.child("ArrestMenu"));
    // Last, over everything the world shows: the menu that opens it hides while it plays.
    buildReplayScreen(scene, {canvas,
                              player.car,
                              rig.camera,
                              player.car.get<vehicle::ZarvoCamera>(),
                              {&menus.dashboard, &menus.controllerButtons, &menus.equipment, &menus.policeMenus,
                               &menus.characterControls, &ghost},
                              menus.pauseMenu,
                              kInstantReplayAt,
                              &menus.finishMenu,
                              &menus.crashMenu});
}

}  // namespace scenes
