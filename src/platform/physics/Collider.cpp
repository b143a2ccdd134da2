/*
 * Adds a collider to its scene's physics world on activation and removes it on deactivation.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Entries.h"
#include "platform/scene/Scene.h"

namespace platform {

RigidBody* Collider::attachedBody() const {
    // A body marked as leaving is already reported as nullptr.
    return entry_ && entry_->body && !entry_->body->leaving ? entry_->body->body : nullptr;
}

void Collider::onActivated() { scene().system<PhysicsWorld>().add(*this); }

void Collider::onDeactivated() {
    if (PhysicsWorld* w = scene().findSystem<PhysicsWorld>()) w->remove(*this);
}

}  // namespace platform
