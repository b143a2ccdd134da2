#include "platform/character/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
// How far below the feet the ground still counts as underfoot: slack for a step's rounding.
constexpr float kGroundSlack = 0.08f;

}  // namespace

void CharacterController::reflect(Reflection& r) {
    r.field("horizontal", horizontal);
    r.field("vertical", vertical);
    r.field("jump", jump);
    r.field("walkSpeed", walkSpeed);
}

RigidBody& CharacterController::addBody(SceneObject& character, float kilograms) {
    RigidBody& b = character.add<RigidBody>();
    b.keepUpright = true;
    b.friction = 0;
    b.setMass(kilograms);
    return b;
}

void CharacterController::wake() { body_ = object().get<RigidBody>(); }

float CharacterController::speed() const {
    if (!body_) return 0;
    const glm::vec3 v = body_->velocity();
    return std::hypot(v.x, v.z);
}

glm::vec3 CharacterController::wantedMotion() const {
    glm::vec3 forward{0, 0, 1};
    if (const Camera* view = Camera::main(scene())) {
        const glm::vec3 f = view->transform().forward();
        if (std::hypot(f.x, f.z) > 1e-3f) forward = glm::normalize(glm::vec3(f.x, 0, f.z));
    }
    const glm::vec3 right = glm::cross(kUp, forward);
    glm::vec3 move = right * std::clamp(horizontal, -1.0f, 1.0f) + forward * std::clamp(vertical, -1.0f, 1.0f);
    const float length = glm::length(move);
    return length > 1 ? move / length : move;
}

bool CharacterController::onGround() const {
    const glm::vec3 feet = transform().position();
    return scene().system<PhysicsWorld>().raycast(feet + kUp * radius, feet - kUp * kGroundSlack, body_).has_value();
}

// A kerb is a flat top just ahead, above the feet and no higher than stepHeight, with room to
// stand on it: the character is lifted onto it rather than stopped by its edge.
void CharacterController::climbKerb(glm::vec3 direction) {
    const PhysicsWorld& physics = scene().system<PhysicsWorld>();
    const glm::vec3 feet = transform().position();
    const glm::vec3 ahead = feet + direction * (radius + 0.15f);
    const glm::vec3 overKerb = kUp * (stepHeight + 0.05f);
    // Something taller than a kerb in the way (a wall, a car's flank) is no kerb.
    if (physics.raycast(feet + overKerb, ahead + overKerb, body_)) return;
    const auto top = physics.raycast(ahead + overKerb, ahead, body_);
    if (!top || top->normal.y < 0.8f) return;
    const float rise = top->point.y - feet.y;
    if (rise < 0.02f || rise > stepHeight) return;
    const glm::vec3 lifted = feet + kUp * (rise + 0.01f);
    if (physics.raycast(lifted + kUp * 0.05f, lifted + kUp * 0.05f + direction * (radius + 0.2f), body_)) return;
    transform().setPosition(lifted);
}

void CharacterController::face(glm::vec3 direction, float dt) {
    const float current = transform().eulerAngles().y;
    const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
    float turn = std::remainder(wanted - current, 360.0f);
    // Every write teleports the body: none once it faces the way it goes.
    if (std::abs(turn) < 0.01f) return;
    const float most = turnRate * dt;
    turn = std::clamp(turn, -most, most);
    transform().setRotation(glm::angleAxis(glm::radians(current + turn), kUp));
}

void CharacterController::physicsStep() {
    if (!body_) return;
    const float dt = time().deltaTime();
    grounded_ = onGround();
    const glm::vec3 move = wantedMotion();
    glm::vec3 velocity = body_->velocity();
    velocity.x = move.x * walkSpeed;
    velocity.z = move.z * walkSpeed;
    if (jump && grounded_ && velocity.y < jumpSpeed * 0.5f) {
        velocity.y = jumpSpeed;
        grounded_ = false;
    }
    body_->setVelocity(velocity);
    if (glm::length(move) > 0.05f) {
        const glm::vec3 direction = glm::normalize(move);
        if (grounded_) climbKerb(direction);
        face(direction, dt);
    }
}

}  // namespace platform
