#pragma once
#include <glm/vec3.hpp>

namespace platform {
class SceneObject;
}

namespace platform::carkit {

class CarController;

// The physical layout of a saloon car, in the car object's frame (origin on the ground under
// its centre, facing +z). Values are metres and kilograms.
struct CarRigLayout {
    float mass = 1400;
    glm::vec3 centerOfMass{0, 0.45f, 0.1f};
    glm::vec3 bodySize{1.8f, 0.75f, 4.4f};  // one box: one collision per hit
    float bodyBottom = 0.3f;                // height of the box's underside
    float halfTrack = 0.78f;                // wheel centres from the middle, sideways
    float frontAxle = 1.35f;
    float rearAxle = -1.3f;
    float mountHeight = 0.56f;  // top of the suspension
    float wheelRadius = 0.34f;
    float restLength = 0.3f;
};

// Makes `car` a drivable car: a dynamic RigidBody, a box collider child "Body", four children
// "Wheels/FL", "FR", "BL", "BR" with CarWheels (front steering, rear driven and held by the
// handbrake), and the CarController. Call it while building the scene; bind the
// wheel models with CarWheel::setModel and add damage parts afterwards.
CarController& rigCar(SceneObject& car, const CarRigLayout& layout = {});

}  // namespace platform::carkit
