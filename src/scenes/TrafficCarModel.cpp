/*
 * Turns a car kind and a paint colour into mesh parts below the car object. shapeOf gives the
 * dimensions, and part positions follow from them in the car's own frame, with y = 0 at the road
 * and +z forward. Truck and van go through buildBoxyBody, while the other kinds get a single
 * car-body mesh. The returned size and wheel radius come from the same KindShape, so the collider,
 * stop sensor and driver that buildTrafficCar sets up match what is drawn.
 */
#include "scenes/TrafficCarModel.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;
using traffic::plan::CarKind;

// Per kind: the body (a rounded car body, or a cab with a box behind it for the truck and van),
// and where the wheels sit.
struct KindShape {
    glm::vec3 size;   // width, height, length
    bool boxy;        // cab and cargo box instead of a car body
    float cabLength;  // boxy kinds: the cab's share of the length, metres
    float wheelDiameter;
    float axle;  // wheel centre from the middle, along
};

constexpr KindShape shapeOf(CarKind k) {
    switch (k) {
        case CarKind::Truck: return {{2.4f, 3.2f, 7.5f}, true, 2.0f, 0.95f, 2.6f};
        case CarKind::Van: return {{2.0f, 2.3f, 5.2f}, true, 1.3f, 0.72f, 1.75f};
        case CarKind::Hatchback: return {{1.75f, 1.45f, 3.9f}, false, 0, 0.62f, 1.25f};
        case CarKind::Taxi:
        case CarKind::Saloon: break;
    }
    // Taxi and Saloon break out of the switch to share this shape.
    return {{1.85f, 1.42f, 4.6f}, false, 0, 0.66f, 1.45f};
}

void buildBoxyBody(SceneObject& car, const KindShape& s, Material& paint, Material& glass, Material& trim) {
    // The 0.1 m is the gap between cab and box. For the truck, 7.5 - 2.0 - 0.1 = 5.4 m of cargo
    // runs from z = -3.75 to 1.65, and the cab begins at 1.75.
    const float cargoLength = s.size.z - s.cabLength - 0.1f;
    const float floor = s.wheelDiameter * 0.55f;
    // A cab longer than 1.5 m tells the truck (2.0) from the van (1.3). The truck's cab tops out
    // at 0.85 * 3.2 = 2.72 m, below its cargo box, and the van's is level with its box. Heights
    // count from the road, so the floor is taken off.
    const float cabHeight = s.size.y * (s.cabLength > 1.5f ? 0.85f : 1.0f) - floor;
    const float cabZ = s.size.z / 2 - s.cabLength / 2;
    addMeshPart(car, "Cab", Mesh::box({s.size.x, cabHeight, s.cabLength}), paint, {0, floor + cabHeight / 2, cabZ});
    addMeshPart(car, "Windscreen", Mesh::box({s.size.x - 0.2f, cabHeight * 0.38f, 0.04f}), glass,
                {0, floor + cabHeight * 0.7f, s.size.z / 2 + 0.01f});
    const float cargoHeight = s.size.y - floor;
    addMeshPart(car, "Cargo", Mesh::box({s.size.x, cargoHeight, cargoLength}), s.cabLength > 1.5f ? trim : paint,
                {0, floor + cargoHeight / 2, -s.size.z / 2 + cargoLength / 2});
    addMeshPart(car, "Chassis", Mesh::box({s.size.x - 0.3f, 0.25f, s.size.z - 0.4f}), trim, {0, floor - 0.05f, 0});
}

}  // namespace

TrafficCarParts buildTrafficCarModel(SceneObject& car, CarKind kind, glm::vec4 paint) {
    platform::Scene& scene = car.scene();
    const KindShape s = shapeOf(kind);
    // Named after the car, so the car needs its own name before this call to get its own paint.
    Material& look = makeMaterial(scene, car.name() + "Paint", paint);
    Material& glass = sharedMaterial(scene, "TrafficGlass", {0.08f, 0.1f, 0.13f, 0.7f});
    Material& trim =
        sharedMaterial(scene, "TrafficTrim",
                       kind == CarKind::Truck ? glm::vec4(0.85f, 0.85f, 0.82f, 1) : glm::vec4(0.12f, 0.12f, 0.13f, 1));
    Material& tyre = sharedMaterial(scene, "TrafficTyre", {0.06f, 0.06f, 0.07f, 1});
    Material& hub = sharedMaterial(scene, "TrafficHub", {0.7f, 0.7f, 0.72f, 1});

    if (s.boxy) {
        buildBoxyBody(car, s, look, glass, trim);
    } else {
        SceneObject& body = addMeshPart(car, "Paintwork", Mesh::carBody(s.size), look, {0, s.size.y / 2 + 0.1f, 0});
        body.get<platform::MeshRenderer>()->materials.push_back(platform::Ref<Material>(glass));
    }
    if (kind == CarKind::Taxi) {
        Material& sign = sharedMaterial(scene, "TaxiSign", {1, 0.95f, 0.7f, 1});
        sign.setColor("_EmissionColor", {0.5f, 0.45f, 0.2f, 0});
        addMeshPart(car, "TaxiSign", Mesh::box({0.7f, 0.22f, 0.3f}), sign, {0, s.size.y + 0.2f, -0.2f});
    }

    TrafficCarParts parts{{}, s.size, s.wheelDiameter / 2};
    SceneObject& wheels = addEmpty(car, "Wheels", {0, 0, 0});
    // Half the 0.26 m tyre width is 0.13, so each tyre stands 1 cm proud of the body's side.
    const float track = s.size.x / 2 - 0.12f;
    const glm::vec3 corners[4] = {{-track, s.wheelDiameter / 2, s.axle},
                                  {track, s.wheelDiameter / 2, s.axle},
                                  {-track, s.wheelDiameter / 2, -s.axle},
                                  {track, s.wheelDiameter / 2, -s.axle}};
    const char* names[4] = {"FL", "FR", "BL", "BR"};
    for (int c = 0; c < 4; ++c) {
        SceneObject& wheel = addEmpty(wheels, names[c], corners[c]);
        // The quarter turn that lays the cylinder along x stays on this child, leaving the wheel
        // object unrotated to spin about its own x.
        addMeshPart(wheel, "Tyre", Mesh::cylinder(s.wheelDiameter, 0.26f), tyre, {0, 0, 0}, {0, 0, 90});
        // A spoke across the hub, so the turning shows.
        addMeshPart(wheel, "Hub", Mesh::box({0.27f, s.wheelDiameter * 0.7f, 0.08f}), hub, {0, 0, 0});
        parts.wheels[static_cast<std::size_t>(c)] = wheel;
    }
    return parts;
}

}  // namespace scenes
