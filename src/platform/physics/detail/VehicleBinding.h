#pragma once
// The Bullet side of a RaycastVehicle. Physics .cpp files only.
#include <memory>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace platform {
class RaycastVehicle;
}

namespace platform::physics_detail {

struct BodyEntry;

class VehicleBinding {
public:
    VehicleBinding(btDynamicsWorld& world, RaycastVehicle& vehicle, BodyEntry& body);
    ~VehicleBinding();
    VehicleBinding(const VehicleBinding&) = delete;
    VehicleBinding& operator=(const VehicleBinding&) = delete;

    // Still built for this body and this set of wheels.
    bool matches(const BodyEntry* body, unsigned revision) const;
    const BodyEntry* body() const { return body_; }
    void applyCommands(float dt);
    void readStates();

private:
    class MeasuredAction;

    btDynamicsWorld& world_;
    RaycastVehicle& vehicle_;
    const BodyEntry* body_;
    unsigned revision_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> bullet_;
    std::unique_ptr<MeasuredAction> action_;
};

}  // namespace platform::physics_detail
