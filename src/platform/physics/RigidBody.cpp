/*
 * Keeps a body's settings and passes changes to the physics world while the body is in it. A
 * non-null entry_ means the Bullet body holds the velocities; otherwise the pending fields do. The
 * world sets entry_ on joining and clears it on leaving, saving the live velocities as pending.
 */
#include "platform/physics/RigidBody.h"

#include <cassert>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Entries.h"
#include "platform/scene/Scene.h"

namespace platform {

using physics_detail::toBt;
using physics_detail::toGlm;

void RigidBody::setMass(float kg) {
    assert(kg > 0 && "a body's mass must be positive: make it kinematic to pin it");
    // With asserts compiled out, a mass of zero or less leaves the old one.
    mass_ = kg > 0 ? kg : mass_;
    if (entry_) scene().system<PhysicsWorld>().bodyChanged(*this);
}

void RigidBody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    // For a live body the world zeroes the velocities on a switch; outside it the next branch
    // does, so earlier motion cannot return on release.
    if (entry_) scene().system<PhysicsWorld>().bodyChanged(*this);
    else if (on) pendingVelocity_ = pendingAngularVelocity_ = glm::vec3(0.0f);
}

void RigidBody::setCenterOfMass(glm::vec3 local) {
    centerOfMass_ = local;
    if (entry_) {
        // Rejoin so the shape and the pose are rebuilt about the new centre.
        PhysicsWorld& w = scene().system<PhysicsWorld>();
        // Removing saves the velocities and adding restores them, so a dynamic body keeps its
        // motion.
        w.remove(*this);
        w.add(*this);
    }
}

glm::vec3 RigidBody::velocity() const {
    if (kinematic_) return glm::vec3(0.0f);
    return entry_ ? toGlm(entry_->rigid->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::setVelocity(glm::vec3 metresPerSecond) {
    if (kinematic_) return;
    pendingVelocity_ = metresPerSecond;
    if (!entry_) return;
    entry_->rigid->setLinearVelocity(toBt(metresPerSecond));
    // A sleeping body would not move with its new velocity until something woke it.
    entry_->rigid->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    if (kinematic_) return glm::vec3(0.0f);
    return entry_ ? toGlm(entry_->rigid->getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::setAngularVelocity(glm::vec3 radiansPerSecond) {
    if (kinematic_) return;
    pendingAngularVelocity_ = radiansPerSecond;
    if (!entry_) return;
    entry_->rigid->setAngularVelocity(toBt(radiansPerSecond));
    entry_->rigid->activate(true);
}

void RigidBody::addForce(glm::vec3 newtons) {
    // Unlike a velocity, a force is not kept for later: outside the world it is dropped.
    if (kinematic_ || !entry_) return;
    entry_->rigid->applyCentralForce(toBt(newtons));
    entry_->rigid->activate(true);
}

void RigidBody::onActivated() { scene().system<PhysicsWorld>().add(*this); }

void RigidBody::onDeactivated() {
    if (PhysicsWorld* w = scene().findSystem<PhysicsWorld>()) w->remove(*this);
}

}  // namespace platform
