#include "scenes/GarageScene.h"

#include <string>

#include "core/Garage.h"
#include "diagnostics/FpsBelirt.h"
#include "frontend/Language.h"
#include "frontend/LanguageArayuz.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "platform/system/PreferredLanguage.h"
#include "scenes/GarageCharacterSection.h"
#include "scenes/GarageMenus.h"
#include "scenes/GarageSectionLayout.h"
#include "scenes/GarageShops.h"
#include "scenes/LevelListButtons.h"
#include "scenes/MissionMenuScene.h"
#include "scenes/PartPreviewStudio.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

struct RoomBox {
    const char* name;
    glm::vec3 size;
    glm::vec3 position;
};
// The car stands side-on to the overview with its nose towards +x, so the close-ups find their
// parts: the spoiler and back-window stations look at its tail from -x, the plate and light
// stations at its nose from +x, the wheel and camber stations at its near (left) side. It stands
// on a plinth, which lifts the front plate towards the middle of the plate station's view.
constexpr glm::vec3 kCarSpot{0.8f, kGaragePlinthHeight, 2.7f};
// A yaw of 90 degrees turns the model's +z nose to +x.
constexpr glm::vec3 kCarHeading{0, 90, 0};  // the model faces +z
// The showroom around the car's turntable.
// clang-format off
constexpr RoomBox kRoom[] = {
    {"BackWall", {24, 8, 0.3f}, {0, 4, -9}},
    {"LeftWall", {0.3f, 8, 20}, {-12, 4, 1}},
    {"RightWall", {0.3f, 8, 20}, {12, 4, 1}},
    {"Ceiling", {24, 0.3f, 20}, {0, 8, 1}},
};
// clang-format on
constexpr glm::vec3 kCeilingLamps[] = {{-4, 7.5f, -2}, {4, 7.5f, -2}, {-4, 7.5f, 5}, {4, 7.5f, 5}};

void buildRoom(platform::Scene& scene) {
    SceneObject& room = scene.create("Room");
    addMeshPart(room, "Floor", Mesh::plane(24, 20),
                makeMaterial(scene, "GarageFloor", {0.55f, 0.56f, 0.6f, 1}, "checker"), {0, 0, 1});
    auto& wall = makeMaterial(scene, "GarageWall", {0.28f, 0.3f, 0.36f, 1});
    for (const RoomBox& b : kRoom) addMeshPart(room, b.name, Mesh::box(b.size), wall, b.position);
    addMeshPart(room, "Turntable", Mesh::cylinder(6, kGaragePlinthHeight),
                makeMaterial(scene, "Turntable", {0.15f, 0.15f, 0.17f, 1}),
                {kCarSpot.x, kGaragePlinthHeight / 2, kCarSpot.z});
    auto& lampLook = makeMaterial(scene, "CeilingLamp", {1, 1, 0.92f, 1});
    int i = 0;
    for (glm::vec3 p : kCeilingLamps) {
        SceneObject& lamp = addMeshPart(room, "Lamp" + std::to_string(++i), Mesh::box({2, 0.1f, 0.5f}), lampLook, p);
        auto& light = lamp.add<platform::Light>();
        light.range = 14;
        light.intensity = 0.8f;
        light.perVertex = true;  // high over the room: its light changes slowly across any face
    }
    SceneObject& sun = addEmpty(room, "KeyLight", {0, 10, 0}, {55, 30, 0});
    auto& key = sun.add<platform::Light>();
    key.type = platform::Light::Type::Directional;
    key.intensity = 0.7f;
}

SceneObject& buildCamera(platform::Scene& scene) {
    SceneObject& camera = scene.create("GarageCamera");
    camera.setTag(platform::Camera::kMainCameraTag);
    camera.transform().setPosition({4.0f, 1.95f, 8.4f});
    auto& c = camera.add<platform::Camera>();
    c.setFarClip(100);
    c.clearColor = {0.1f, 0.11f, 0.14f, 1};
    return camera;
}

}  // namespace

void buildGarageScene(platform::Scene& scene) {
    SceneObject& scripts = scene.create("GarageScripts");
    scripts.add<diagnostics::FpsBelirt>();
    auto& garage = scripts.add<core::Garage>();
    auto& language = scripts.add<frontend::Language>();
    // The very first start speaks the desktop's language; later ones the one stored.
    language.lang = platform::desktopPrefersTurkish() ? 1.0f : 0.0f;
    scripts.add<frontend::LanguageArayuz>();
    auto& click = scripts.add<platform::SoundSource>();
    click.clip = "click";
    garage.click = click;
    auto& music = scene.create("Music").add<platform::SoundSource>();
    music.clip = "music";
    music.bus = platform::SoundBus::Music;
    music.loop = true;
    music.playOnAwake = true;
    music.setVolume(0.3f);

    buildRoom(scene);
    SceneObject& camera = buildCamera(scene);
    SceneObject& carObject = scene.create("GarageCar");
    carObject.transform().setPosition(kCarSpot);
    carObject.transform().setEulerAngles(kCarHeading);
    const PoliceCarParts car = buildPoliceCarModel(carObject, {.tagCamberWheels = true});
    buildPartPreviewStudio(scene);
    const GarageMenuParts menus = buildGarageMenus(scene, garage, language);
    addMissionsButton(menus.mainMenu, garage);
    buildLevelListButtons(garage);

    const GarageShopContext context{
        scene,  menus.canvas, menus.mainMenu, menus.garageMenu, menus.garageButton, menus.backButton,
        camera, car,          menus.coinText, menus.sections};
    const GarageShopTexts shopTexts = buildGarageShops(context);
    buildCharacterSection(context);
    reflowSectionPanels(menus.sections);
    for (const auto& [name, text] : shopTexts) language.texts[frontend::slot(name)] = text;
}

}  // namespace scenes
