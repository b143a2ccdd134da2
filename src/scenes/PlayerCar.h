#pragma once
#include "scenes/PoliceCarModel.h"

namespace platform {
class RigidBody;
class Scene;
class SceneObject;
namespace carkit {
class CarController;
}
}  // namespace platform
namespace vehicle {
class FrenSystem;
class Handbrake;
}  // namespace vehicle

namespace scenes {

struct PlayerCarParts {
    platform::SceneObject& car;  // "Cars/test/PoliceCar1", the car in use
    PoliceCarParts model;
    platform::carkit::CarController& controller;
    platform::RigidBody& body;
    vehicle::FrenSystem& lamps;
    vehicle::Handbrake& handbrake;
};

// "Cars/test/PoliceCar1" .. "PoliceCar4", each with its model, lamps, pull-over sensor
// "Tutuklanma" and look-at point. Only PoliceCar1 is active and drivable; it carries the
// player-car scripts (crash, rating, lamps, handbrake, wheel set-up). Its unworn wheel groups
// and every lamp start switched off.
PlayerCarParts buildPoliceCars(platform::Scene& scene);

// Where the free drive starts: the right-hand lane of a city street, facing +z.
inline constexpr float kFreeDriveStart[3] = {-26.5f, 0.05f, -60};

}  // namespace scenes
