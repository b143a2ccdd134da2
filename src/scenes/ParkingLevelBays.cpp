/*
 * Builds the parking levels from the layout table as children of one container placed at the
 * middle of the lot, so positions in the table are relative to that point. buildParkingLevels
 * makes a spawn point, a reward holder, obstacles and a bay for each level, and enters the level
 * in the list of ParkingLevels. buildBay hands ParkScript its zone, floor material and corner
 * sensors together with the objects from the wiring. Levels are left switched off one by one, and
 * so is the container, so showing a level takes both switches.
 */
#include "scenes/ParkingLevelBays.h"

#include <string>

#include "core/SceneNames.h"
#include "frontend/TimedCaption.h"
#include "levels/ParkScript.h"
#include "levels/ParkingLayouts.h"
#include "levels/ParkingLevelReward.h"
#include "levels/ParkingLevels.h"
#include "platform/carkit/CarRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Materials.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "scenes/CaptionBanner.h"
#include "scenes/CollisionLayers.h"
#include "scenes/ParkingMap.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using levels::ParkingObstacle;
using platform::Mesh;
using platform::SceneObject;

constexpr frontend::TextPair kParkingHint{"Stop in the yellow bay with all four corners inside it",
                                          "Sarı alanda dört köşesi de içeride kalacak şekilde dur"};
constexpr float kHintSeconds = 10;

constexpr float kSensorHeight = 2;  // covers the car's body, which rides 0.3 m to 1.05 m up

platform::Material& shared(platform::Scene& scene, const std::string& name, glm::vec4 color) {
    // The first caller's colour wins: once a material of this name exists, `color` is ignored.
    // Obstacles of one kind therefore share a single material across the levels.
    if (platform::Material* m = scene.system<platform::Materials>().find(name)) return *m;
    return makeMaterial(scene, name, color);
}

void buildObstacle(SceneObject& level, int n, const ParkingObstacle& o) {
    platform::Scene& scene = level.scene();
    const std::string name = "Obstacle" + std::to_string(n);
    const glm::vec3 at{o.x, 0, o.z};
    const glm::vec3 turn{0, o.yaw, 0};
    // Each box is raised by half its height to stand on the ground, as 0.375 for the 0.75 cone.
    // Cones and parked cars have fixed sizes and swap only the drawn mesh; `length` counts just
    // for barriers and walls, along their own z axis.
    switch (o.kind) {
        case ParkingObstacle::Cone:
            addSolidBox(level, name, {0.45f, 0.75f, 0.45f}, shared(scene, "Cone", {1, 0.4f, 0.05f, 1}),
                        at + glm::vec3(0, 0.375f, 0), turn)
                .get<platform::MeshRenderer>()
                ->mesh = Mesh::cylinder(0.45f, 0.75f);
            break;
        case ParkingObstacle::Barrier:
            addSolidBox(level, name, {0.3f, 1, o.length}, shared(scene, "Barrier", {0.9f, 0.15f, 0.1f, 1}),
                        at + glm::vec3(0, 0.5f, 0), turn);
            break;
        case ParkingObstacle::ParkedCar:
            addSolidBox(level, name, {1.9f, 1.4f, 4.4f}, shared(scene, "LevelParkedCar", {0.3f, 0.35f, 0.45f, 1}),
                        at + glm::vec3(0, 0.7f, 0), turn)
                .get<platform::MeshRenderer>()
                ->mesh = Mesh::carBody({1.9f, 1.4f, 4.4f});
            break;
        case ParkingObstacle::Wall:
            addSolidBox(level, name, {0.4f, 2.5f, o.length}, shared(scene, "LotWall", {0.6f, 0.6f, 0.58f, 1}),
                        at + glm::vec3(0, 1.25f, 0), turn);
            break;
    }
}

// The bay, sized from the car as it looks: its zone's trigger, a coloured floor and four corner
// sensors. The sensors feel the car's solid body, which sits inside the paintwork, so each reaches
// in from its corner by the margin, that inset and kCornerReach: a car that looks inside the bay
// touches all four, wherever in it it stands.
void buildBay(SceneObject& level, int n, const levels::ParkingLayout& layout, const LevelWiring& wiring) {
    platform::Scene& scene = level.scene();
    const glm::vec2 car{kPoliceCarBody.x, kPoliceCarBody.z};
    const glm::vec3 solid = platform::carkit::CarRigLayout{}.bodySize;
    // How far the paintwork overhangs the solid body on each side, hence half the difference.
    const glm::vec2 inset = (car - glm::vec2(solid.x, solid.z)) / 2.0f;
    // The margin is the total play, not the play per side: a centred car has half of it free on
    // either side.
    const glm::vec2 size = car + layout.margin;
    SceneObject& bay = addEmpty(level, "Bay", {layout.bay.x, 0, layout.bay.z}, {0, layout.bay.yaw, 0});
    auto& zone = bay.add<platform::BoxCollider>(glm::vec3(size.x, kSensorHeight, size.y));
    zone.isTrigger = true;
    zone.layer = layers::kWatcher;
    // The bay's origin is on the ground, so the box is lifted by half its height to span 0 to 2 m.
    zone.center = {0, kSensorHeight / 2, 0};
    // Each bay has a material of its own, numbered by level, because ParkScript holds it: a change
    // to it there leaves the other bays alone.
    platform::Material& look = makeMaterial(scene, "Bay" + std::to_string(n), {1, 1, 1, 1});
    // The floor spans heights 0.02 to 0.04, just on top of the lot's asphalt, which ends at 0.02;
    // at the same height the two surfaces would flicker.
    addMeshPart(bay, "Floor", Mesh::box({size.x, 0.02f, size.y}), look, {0, 0.03f, 0});
    auto& park = bay.add<levels::ParkScript>();
    park.sayi = n;
    park.mat = look;
    park.finishSound = wiring.finishSound;
    park.script = wiring.car;
    park.FinishMenu = wiring.finishMenu;
    park.carRig = wiring.carBody;
    park.runClock = wiring.runClock;
    // Take a solid body of width s and a margin m. A sensor's inner edge then lies s/2 - m/2 -
    // 0.05 from the bay's middle. A car standing flush with the opposite edge is shifted by m/2,
    // so its near side is at s/2 - m/2 and still overlaps the sensor by kCornerReach.
    const glm::vec2 reach = layout.margin + inset + kCornerReach;
    // Filled in loop order: Corner1 is at -x -z, Corner2 at -x +z, Corner3 at +x -z and Corner4 at
    // +x +z, in the bay's own turned axes.
    std::array<platform::Ref<levels::Park1>*, 4> corners = {&park.Park1, &park.Park2, &park.Park3, &park.Park4};
    int k = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            // Half of (size - reach) puts the sensor's outer faces exactly on the edges of the
            // bay.
            SceneObject& corner =
                addEmpty(bay, "Corner" + std::to_string(k + 1),
                         {sx * (size.x - reach.x) / 2, kSensorHeight / 2, sz * (size.y - reach.y) / 2});
            corner.add<platform::BoxCollider>(glm::vec3(reach.x, kSensorHeight, reach.y)).isTrigger = true;
            *corners[static_cast<std::size_t>(k++)] = corner.add<levels::Park1>();
        }
}

}  // namespace

SceneObject& buildParkingLevels(platform::Scene& scene, const LevelWiring& wiring, SceneObject& captions) {
    SceneObject& container = scene.create("ParkLevel");
    container.transform().setPosition(kParkingLotCentre);
    frontend::TimedCaption& hint = buildCaptionBanner(captions, "ParkingHint", container);
    hint.seconds = kHintSeconds;
    hint.atStart = kParkingHint;
    auto& builder = container.add<levels::ParkingLevels>();
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        // Levels are numbered from 1 but the table and the list of games from 0, hence n - 1 here
        // and below.
        const levels::ParkingLayout& layout = levels::kParkingLayouts[static_cast<std::size_t>(n - 1)];
        SceneObject& level = addEmpty(container, "Level" + std::to_string(n) + "Game", {0, 0, 0});
        addEmpty(level, "SpawnPoint", {layout.start.x, 0.05f, layout.start.z}, {0, layout.start.yaw, 0})
            .setTag(std::string(core::names::kTagSpawnPoint));
        SceneObject& reward = addEmpty(level, "LevelNew", {0, 0, 0});
        reward.setTag(std::string(core::names::kTagLevelNew));
        reward.add<levels::ParkingLevelReward>().gold = layout.gold;
        for (int i = 0; i < layout.obstacleCount; ++i)
            buildObstacle(level, i + 1, layout.obstacles[static_cast<std::size_t>(i)]);
        buildBay(level, n, layout, wiring);
        level.setActive(false);
        builder.list.games[static_cast<std::size_t>(n - 1)] = level;
    }
    container.setActive(false);
    return container;
}

}  // namespace scenes
