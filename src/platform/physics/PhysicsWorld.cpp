/*
 * Forwards each call to the one BulletWorld it owns, converting gravity between glm and Bullet on
 * the way.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/detail/BulletWorld.h"

namespace platform {

PhysicsWorld::PhysicsWorld(Scene& scene) : bullet_(std::make_unique<physics_detail::BulletWorld>(scene)) {}
// Defined here because deleting bullet_ needs the complete BulletWorld, which the header only
// declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) { bullet_->step(dt); }

glm::vec3 PhysicsWorld::gravity() const { return physics_detail::toGlm(bullet_->world().getGravity()); }
void PhysicsWorld::setGravity(glm::vec3 metresPerSecondSquared) {
    bullet_->world().setGravity(physics_detail::toBt(metresPerSecondSquared));
}

std::optional<PhysicsWorld::RayHit> PhysicsWorld::raycast(glm::vec3 from, glm::vec3 to, const RigidBody* skip) const {
    return bullet_->raycast(from, to, skip);
}

// While callbacks are being delivered, joining colliders and bodies are queued until the outermost
// delivery ends; vehicles are listed at once and bound at the next step.
void PhysicsWorld::add(Collider& c) { bullet_->add(c); }
void PhysicsWorld::remove(Collider& c) { bullet_->remove(c); }
void PhysicsWorld::add(RigidBody& b) { bullet_->add(b); }
void PhysicsWorld::remove(RigidBody& b) { bullet_->remove(b); }
void PhysicsWorld::add(RaycastVehicle& v) { bullet_->add(v); }
void PhysicsWorld::remove(RaycastVehicle& v) { bullet_->remove(v); }
void PhysicsWorld::bodyChanged(RigidBody& b) { bullet_->reconfigure(b); }

}  // namespace platform
