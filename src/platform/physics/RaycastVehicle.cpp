/*
 * Keeps a vehicle's wheels in three parallel lists, joins and leaves the physics world with its
 * component, and answers which velocity the body travels with.
 */
#include "platform/physics/RaycastVehicle.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace platform {

int RaycastVehicle::addWheel(const VehicleWheelSetup& setup) {
    setups_.push_back(setup);
    commands_.emplace_back();
    states_.emplace_back();
    ++revision_;
    return wheelCount() - 1;
}

glm::vec3 RaycastVehicle::travelVelocity() const {
    const RigidBody* body = object().get<RigidBody>();
    const glm::vec3 now = body ? body->velocity() : glm::vec3(0.0f);
    // An exact match means nothing has changed the body's velocity since it was recorded, so
    // movedWith_ answers; a velocity set since wins.
    return now == velocityAfterStep_ ? movedWith_ : now;
}

glm::vec3 travelVelocity(const RigidBody& body) {
    const RaycastVehicle* vehicle = body.object().get<RaycastVehicle>();
    return vehicle ? vehicle->travelVelocity() : body.velocity();
}

void RaycastVehicle::onActivated() { scene().system<PhysicsWorld>().add(*this); }

void RaycastVehicle::onDeactivated() {
    if (PhysicsWorld* w = scene().findSystem<PhysicsWorld>()) w->remove(*this);
}

}  // namespace platform
