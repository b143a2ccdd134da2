/*
 * Runs the replay's view of a car from opening to closing. begin() saves which of the car's
 * cameras was showing and end() puts it back; between them apply() decides from the mode which
 * camera draws, and follow() places this one anew each time it is called. The orbit and free views
 * share yaw and pitch, so a turn made in one carries into the other. Until begin() is called,
 * apply() and follow() return at once.
 */
#include "vehicle/ReplayCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"

namespace vehicle {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kLookHeight = 0.9f;  // metres above the car's origin that the views aim at
constexpr float kChaseBehind = 7, kChaseAbove = 2.6f;
constexpr float kChaseSmoothing = 6;  // per second
// Degrees, short of 90 so that facing() never lines up with kUp, where the cross product in
// placeFree() would be zero and have no direction.
constexpr float kPitchLimit = 80;

// Which of the car's views a mode shows: its own for the car's views, the chase view under this
// camera's for the rest (so the cabin and the driver look as from outside).
int carViewOf(int mode) {
    switch (mode) {
        case ReplayCamera::Seat: return 1;
        case ReplayCamera::Bonnet: return 2;
        case ReplayCamera::High: return 3;
        default: return 0;
    }
}

bool drawsItself(int mode) { return carViewOf(mode) == 0; }

}  // namespace

void ReplayCamera::reflect(platform::Reflection& r) {
    r.operation("NextCamera", this, &ReplayCamera::NextCamera);
    r.field("car", car);
    r.field("carViews", carViews);
    r.field("chaseCamera", chaseCamera);
    r.field("mode", mode);
    r.field("yaw", yaw);
    r.field("pitch", pitch);
    r.field("distance", distance);
}

std::string_view ReplayCamera::modeName(bool turkish) const {
    const ModeName& n = kModeNames[static_cast<std::size_t>(std::clamp(mode, 0, kModes - 1))];
    return turkish ? n.turkish : n.english;
}

void ReplayCamera::begin(int startMode) {
    // Saved only on the first opening: a second begin() while open would record the viewer's own
    // camera state as the car's.
    if (!open_) {
        if (carViews) carViewsBefore_ = carViews->shown();
        chaseBefore_ = chaseCamera && chaseCamera->enabled();
    }
    open_ = true;
    mode = startMode;
    held_ = {};
    apply();
    // A zero step puts the camera straight at its chase position instead of gliding there from
    // wherever it stood.
    placeChase(0);
}

void ReplayCamera::end() {
    open_ = false;
    held_ = {};
    if (auto* c = object().get<platform::Camera>()) c->setEnabled(false);
    if (carViews) carViews->restore(carViewsBefore_);
    else if (chaseCamera) chaseCamera->setEnabled(chaseBefore_);
}

void ReplayCamera::NextCamera() {
    const int from = mode;
    mode = (mode + 1) % kModes;
    // A scene without the car's own views goes from the chase view straight to the orbit.
    if (!carViews && !drawsItself(mode)) mode = Orbit;
    // The orbit starts behind the car and the free view where the last one stood.
    if (mode == Orbit && car) yaw = car->transform().eulerAngles().y;
    if (mode == Free && from == Orbit) pitch = std::clamp(pitch, -kPitchLimit, kPitchLimit);
    apply();
}

void ReplayCamera::apply() {
    if (!open_) return;
    // The mode is a reflected field, so it can arrive here out of range.
    mode = std::clamp(mode, 0, kModes - 1);
    if (carViews) carViews->showView(carViewOf(mode));
    const bool own = drawsItself(mode);
    // Comes after showView(), so the chase camera ends up off whatever that call did to it.
    if (own && chaseCamera) chaseCamera->setEnabled(false);
    if (auto* c = object().get<platform::Camera>()) c->setEnabled(own);
}

void ReplayCamera::drag(glm::vec2 pixels) {
    if (mode != Orbit && mode != Free) return;
    yaw += pixels.x * kDragTurn;
    pitch = std::clamp(pitch + pixels.y * kDragTurn, -kPitchLimit, kPitchLimit);
}

glm::vec3 ReplayCamera::facing() const {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    // Yaw 90 with pitch 0 gives (1, 0, 0); a positive pitch makes y negative, looking down.
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

void ReplayCamera::look(glm::vec3 from, glm::vec3 at) {
    transform().setPosition(from);
    const glm::vec3 aim = at - from;
    // Two points this close give no usable direction, so the last rotation stays.
    if (glm::length(aim) > 1e-4f) transform().setRotation(glm::quatLookAtLH(glm::normalize(aim), kUp));
}

void ReplayCamera::followFrame() {
    if (!pacedByHost) follow(time().unscaledDeltaTime());
}

void ReplayCamera::follow(float dt) {
    if (!open_) return;
    // A console's camera choice by `set` reaches the views here.
    if (auto* c = object().get<platform::Camera>(); c && c->enabled() != drawsItself(mode)) apply();
    if (mode == Chase) placeChase(dt);
    else if (mode == Orbit) placeOrbit(dt);
    else if (mode == Free) placeFree(dt);
}

void ReplayCamera::placeChase(float dt) {
    if (!car) return;
    glm::vec3 heading = car->transform().forward();
    heading.y = 0;
    // A car pointing straight up or down has no level heading; +z stands in.
    heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
    const glm::vec3 target = car->transform().position() + kUp * kLookHeight;
    const glm::vec3 wanted = target - heading * kChaseBehind + kUp * kChaseAbove;
    // Exponential easing closes the same share of the gap per second at any frame rate: a step of
    // 1/60 s covers about 9.5% of it.
    const glm::vec3 from =
        dt <= 0 ? wanted : glm::mix(transform().position(), wanted, 1 - std::exp(-kChaseSmoothing * dt));
    look(from, target);
}

glm::vec3 ReplayCamera::heldAxes() const {
    // Opposite keys held together cancel to 0.
    const auto axis = [this](Direction plus, Direction minus) {
        return (held_[static_cast<std::size_t>(plus)] ? 1.0f : 0.0f) -
               (held_[static_cast<std::size_t>(minus)] ? 1.0f : 0.0f);
    };
    return {axis(Right, Left), axis(Up, Down), axis(Forward, Back)};
}

void ReplayCamera::placeOrbit(float dt) {
    if (!car) return;
    const glm::vec3 held = heldAxes();
    // Holding Right lowers yaw, which swings the eye to the viewer's right: from yaw 0 to -90 it
    // moves from the -z side of the car to +x.
    yaw -= held.x * kTurnRate * dt;
    pitch = std::clamp(pitch + held.y * kTurnRate * dt, -kPitchLimit, kPitchLimit);
    distance = std::clamp(distance - held.z * kFlySpeed * dt, kNearest, kFarthest);
    const glm::vec3 target = car->transform().position() + kUp * kLookHeight;
    look(target - facing() * distance, target);
}

void ReplayCamera::placeFree(float dt) {
    const glm::vec3 forward = facing();
    const glm::vec3 side = glm::normalize(glm::cross(kUp, forward));
    const glm::vec3 held = heldAxes();
    // Forward and sideways follow the look, while up and down stay on the world's axis.
    const glm::vec3 from = transform().position() + (forward * held.z + side * held.x + kUp * held.y) * kFlySpeed * dt;
    look(from, from + forward);
}

}  // namespace vehicle
