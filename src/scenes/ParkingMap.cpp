/*
 * Builds the lot's fixed scenery: a thin asphalt slab, four solid curbs along its edges and a row
 * of parked cars on two sides. The map object stays at the world origin, so each part adds the
 * lot's centre to its own position.
 */
#include "scenes/ParkingMap.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

constexpr glm::vec3 kCentre = kParkingLotCentre;
// Width along x and depth along z; the second number is read as kLot.y.
constexpr glm::vec2 kLot{120, 80};

struct ParkedCar {
    // Measured from the lot's centre, with yaw in degrees: the first car, at -40, -30, ends up at
    // x -40, z 570 in the world.
    float x, z, yaw;
    glm::vec4 color;
};
// clang-format off
constexpr ParkedCar kParkedCars[] = {
    {-40, -30, 0, {0.7f, 0.1f, 0.1f, 1}}, {-28, -30, 0, {0.1f, 0.3f, 0.7f, 1}}, {20, -30, 0, {0.2f, 0.2f, 0.2f, 1}},
    {-34, 30, 180, {0.9f, 0.9f, 0.9f, 1}}, {8, 30, 180, {0.1f, 0.5f, 0.2f, 1}}, {32, 30, 180, {0.8f, 0.7f, 0.1f, 1}},
};
// clang-format on

}  // namespace

SceneObject& buildParkingMap(platform::Scene& scene) {
    SceneObject& map = scene.create("ParkingMap");
    addMeshPart(map, "Lot", Mesh::box({kLot.x, 0.02f, kLot.y}),
                makeMaterial(scene, "ParkingLot", {0.35f, 0.35f, 0.37f, 1}, "asphalt"),
                kCentre + glm::vec3(0, 0.01f, 0));
    auto& curb = makeMaterial(scene, "ParkingCurb", {0.75f, 0.75f, 0.72f, 1});
    SceneObject& curbs = addEmpty(map, "Curbs", {0, 0, 0});
    // Centred on the lot's edge, so half of the curb's 0.5 m lies inside; north is towards -z, at
    // z 560.
    addSolidBox(curbs, "North", {kLot.x, 0.3f, 0.5f}, curb, kCentre + glm::vec3(0, 0.15f, -kLot.y / 2));
    addSolidBox(curbs, "South", {kLot.x, 0.3f, 0.5f}, curb, kCentre + glm::vec3(0, 0.15f, kLot.y / 2));
    addSolidBox(curbs, "West", {0.5f, 0.3f, kLot.y}, curb, kCentre + glm::vec3(-kLot.x / 2, 0.15f, 0));
    addSolidBox(curbs, "East", {0.5f, 0.3f, kLot.y}, curb, kCentre + glm::vec3(kLot.x / 2, 0.15f, 0));
    SceneObject& cars = addEmpty(map, "ParkedCars", {0, 0, 0});
    int n = 0;
    for (const ParkedCar& c : kParkedCars) {
        ++n;
        // Numbering the material as well gives each car its own colour. The height of 0.7 is half
        // of 1.4, which sets the box on the ground.
        SceneObject& car = addSolidBox(cars, "Car" + std::to_string(n), {1.9f, 1.4f, 4.4f},
                                       makeMaterial(scene, "ParkedCar" + std::to_string(n), c.color),
                                       kCentre + glm::vec3(c.x, 0.7f, c.z), {0, c.yaw, 0});
        car.get<platform::MeshRenderer>()->mesh = Mesh::carBody({1.9f, 1.4f, 4.4f});
    }
    return map;
}

}  // namespace scenes
