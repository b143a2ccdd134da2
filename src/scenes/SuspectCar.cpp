/*
 * Turns a plan and a loop of points into a complete suspect car, and separately builds the overlay
 * for a bust. buildSuspectCar places the car on its loop, hangs the model, colliders, smoke,
 * camera and arrow on the scene, and wires them into the SucluCar component. Smoke, busted camera
 * and arrow belong to one suspect, while the car views, the driving canvas and the overlay are
 * shared through SuspectScene, so the overlay has to exist before the first car is built.
 */
#include "scenes/SuspectCar.h"

#include <array>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "frontend/LanguagePolis.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "police/SucluCar.h"
#include "police/SuspectCollisionLog.h"
#include "police/TargetArrow.h"
#include "scenes/CollisionLayers.h"
#include "scenes/SceneParts.h"
#include "scenes/TrafficCarModel.h"
#include "scenes/UiParts.h"
#include "traffic/LaneGraph.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

// Centred on the car, it reaches 13 to either side, 17 ahead and behind, and from the car's origin
// to 5 up.
constexpr glm::vec3 kFleeZone{26, 5, 34};
constexpr glm::vec3 kBustedViewOffset{6, 2.6f, 3};  // beside and ahead, looking back at the car

// The traffic cars' model of the plan's kind, with the plan's paint and a roof marker in its
// arrow's colour; the sports car also gets a stripe and a rear wing.
TrafficCarParts buildLook(platform::Scene& scene, SceneObject& car, const std::string& name, const SuspectPlan& plan) {
    // Built first, because the extras are placed from its size: the marker is 0.12 thick and
    // centred 0.06 above s.y, so its underside meets the roof.
    const TrafficCarParts model = buildTrafficCarModel(car, plan.kind, plan.paint);
    const glm::vec3 s = model.size;
    if (plan.sporty) {
        platform::Material& black = makeMaterial(scene, name + "Stripe", {0.05f, 0.05f, 0.05f, 1});
        addMeshPart(car, "Stripe", Mesh::box({0.35f, 0.02f, s.z * 0.9f}), black, {0, s.y + 0.01f, 0});
        addMeshPart(car, "Wing", Mesh::box({s.x * 0.9f, 0.06f, 0.35f}), black, {0, s.y + 0.15f, -s.z / 2 + 0.3f});
    }
    addMeshPart(car, "Marker", Mesh::box({0.5f, 0.12f, 0.5f}), makeMaterial(scene, name + "Marker", plan.marker),
                {0, s.y + 0.06f, 0});
    return model;
}

SceneObject& buildArrow(platform::Scene& scene, SceneObject& arrows, const std::string& name, const SuspectPlan& plan,
                        SceneObject& target) {
    // Drawn out from the pivot, so the arrows fan out round the car like compass needles.
    SceneObject& arrow = addEmpty(arrows, name + "Arrow", {0, 0, 0});
    platform::Material& look = makeMaterial(scene, name + "ArrowColour", plan.marker);
    // The shaft runs from 0.7 to 1.5 out; the head is a square turned 45 degrees, half diagonal
    // about 0.3, so its point reaches about 1.9.
    addMeshPart(arrow, "Shaft", Mesh::box({0.16f, 0.08f, 0.8f}), look, {0, 0, 1.1f});
    addMeshPart(arrow, "Head", Mesh::box({0.42f, 0.08f, 0.42f}), look, {0, 0, 1.6f}, {0, 45, 0});
    arrow.add<police::TargetArrow>().target = target;
    return arrow;
}

SceneObject& bustedCamera(SceneObject& car) {
    SceneObject& view = addEmpty(car, "BustedCamera", kBustedViewOffset);
    // lookAt is given a world point, hence transformPoint, 0.8 above the car's origin. As a child
    // of the car, the view keeps this aim while the car drives.
    view.transform().lookAt(car.transform().transformPoint({0, 0.8f, 0}));
    auto& camera = view.add<platform::Camera>();
    // Above the car views: while two busts overlap, the later one's view stays in front.
    camera.depth = 1;
    camera.setFarClip(300);
    view.setActive(false);
    return view;
}

platform::ParticleSystem& smoke(SceneObject& car, glm::vec3 size) {
    // Half way up the body and 0.4 behind its front end; with playOnAwake off, no smoke shows
    // until something starts it.
    SceneObject& o = addEmpty(car, "Smoke", {0, size.y * 0.5f, size.z / 2 - 0.4f});
    auto& particles = o.add<platform::ParticleSystem>();
    particles.playOnAwake = false;
    particles.emissionRate = 30;
    particles.startSize = 1.1f;
    particles.startSpeed = 1.5f;
    particles.spread = 0.6f;
    return particles;
}

}  // namespace

police::SucluCar& buildSuspectCar(const SuspectScene& shared, SceneObject& parent, const std::string& name,
                                  const SuspectPlan& plan, const std::vector<glm::vec3>& points, float start) {
    platform::Scene& scene = shared.scene;
    // The waypoints go under an object beside the car, not under the car itself, or they would
    // move along with it.
    SceneObject& route = addEmpty(parent, name + "Route", {0, 0, 0});
    const traffic::LaneGraph::Placement at = traffic::LaneGraph::placeOnLoop(points, start);
    SceneObject& car = parent.addChild(name);
    // Traffic stops behind it like behind any traffic car; hitting it is a ram, not a crash.
    car.setTag(std::string(core::names::kTagBotCar));
    // Position before lookAt: the target is one heading away from at.position, so the turn comes
    // out right only from there.
    car.transform().setPosition(at.position);
    car.transform().lookAt(at.position + at.heading);
    auto& rigid = car.add<platform::RigidBody>();
    rigid.setKinematic(true);
    const TrafficCarParts model = buildLook(scene, car, name, plan);
    car.add<platform::BoxCollider>(model.size).center = {0, model.size.y / 2, 0};
    auto& zone = addEmpty(car, "KacisAlani", {0, 0, 0}).add<platform::BoxCollider>(kFleeZone);
    zone.isTrigger = true;
    zone.center = {0, kFleeZone.y / 2, 0};
    zone.meets = layers::kSceneryBlindMeets;

    auto& suspect = car.add<police::SucluCar>();
    car.add<police::SuspectCollisionLog>();
    // Kept in the order of points, so at.next, worked out from the same list, fits them; startAt
    // therefore comes after this loop.
    for (std::size_t i = 0; i < points.size(); ++i)
        suspect.waypoints.emplace_back(addEmpty(route, "WP" + std::to_string(i + 1), points[i]));
    suspect.startAt(at.next);
    suspect.maxSpeed = plan.maxSpeed;
    suspect.maxKacOlsun = plan.maxKacOlsun;
    suspect.hizArtisKacOlsun = plan.hizArtisKacOlsun;
    suspect.arabaHP = plan.arabaHP;
    // The loop is bounded by teker, so model.wheels needs at least as many entries, in the same
    // order.
    for (std::size_t i = 0; i < suspect.teker.size(); ++i) suspect.teker[i] = model.wheels[i];
    suspect.smoke = smoke(car, model.size);
    suspect.cam1 = shared.carViews;
    suspect.cam2 = bustedCamera(car);
    suspect.canvasUI = shared.drivingInterface;
    suspect.busted = shared.overlay;
    suspect.arrow = buildArrow(scene, shared.arrows, name, plan, car);
    return suspect;
}

SceneObject& buildBustedOverlay(platform::Scene& scene, frontend::LanguagePolis& language) {
    SceneObject& canvasObject = scene.create("BustedCanvas");
    canvasObject.add<platform::Canvas>().sortOrder = 1;
    SceneObject& overlay = ui::fill(canvasObject, "Busted");
    SceneObject& band = ui::panel(overlay, "Band", {0, -420}, {2560, 260}, {0, 0, 0, 0.55f}).object();
    platform::Text& title =
        ui::label(band, "Text", frontend::text(frontend::PoliceText::Busted).english, {0, 0}, {2400, 240}, 190);
    title.bold = true;
    title.setColor({1, 0.82f, 0.1f, 1});
    // Overwrites the last entry instead of adding one, so texts must already hold its full list
    // when this runs.
    language.texts.back() = title;
    overlay.setActive(false);
    return overlay;
}

}  // namespace scenes
