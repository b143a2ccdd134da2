#include "platform/physics/RaycastVehicle.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace platform {

int RaycastVehicle::addWheel(const VehicleWheelSetup& setup) {
    setups_.push_back(setup);
    commands_.emplace_back();
    states_.emplace_back();
    ++revision_;
    return wheelCount() - 1;
}

void RaycastVehicle::onActivated() { scene().system<PhysicsWorld>().add(*this); }

void RaycastVehicle::onDeactivated() {
    if (PhysicsWorld* w = scene().findSystem<PhysicsWorld>()) w->remove(*this);
}

}  // namespace platform
