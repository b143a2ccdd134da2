#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace platform {

class RigidBody;

namespace physics_detail {
class BulletWorld;
class VehicleBinding;
}  // namespace physics_detail

// How one wheel hangs from the body. Suspension values are per kilogram of the body, so a
// heavier car keeps the same ride.
struct VehicleWheelSetup {
    glm::vec3 mount{0.0f};               // top of the suspension, body object's local space
    float radius = 0.34f;                // metres
    float suspensionRestLength = 0.25f;  // metres from the mount to the wheel centre at rest
    float maxSuspensionTravel = 0.3f;    // metres
    float suspensionStiffness = 35.0f;   // (N/m)/kg
    float suspensionDampingCompression = 4.4f;
    float suspensionDampingRelaxation = 2.3f;
    float frictionSlip = 1.6f;   // grip: the tyre slides beyond this times its load
    float rollInfluence = 0.1f;  // 0 keeps the body level in corners, 1 is the full lean
};

// What the driver asks of one wheel for the next step.
struct VehicleWheelCommand {
    float driveForce = 0;  // newtons along the body's +z at the contact; negative drives back
    float brakeForce = 0;  // newtons resisting the wheel's rolling; ignored while driveForce != 0
    float steering = 0;    // radians, positive turns towards the body's +x (right)
    float gripScale = 1;   // times the setup's frictionSlip (a handbrake slide lowers it)
};

// Where a wheel is after the last step.
struct VehicleWheelState {
    glm::vec3 center{0.0f};  // world position of the wheel centre
    float steering = 0;      // radians, as commanded
    float spin = 0;          // radians rolled so far, positive rolling forwards
    bool grounded = false;
    float skid = 0;  // 0 gripping .. 1 fully sliding
};

// A raycast vehicle: wheels that are rays cast down from the body of the same object, with
// springs, dampers and tyre grip. Needs a dynamic RigidBody on its object; it joins the world at
// the first step where both are there. Commands are read and states written each physics step.
class RaycastVehicle final : public Component {
public:
    // Returns the wheel's index. Adding a wheel to a live vehicle rebuilds it at the next step.
    int addWheel(const VehicleWheelSetup& setup);
    int wheelCount() const { return static_cast<int>(setups_.size()); }
    const VehicleWheelSetup& setup(int wheel) const { return setups_[wheel]; }
    VehicleWheelCommand& command(int wheel) { return commands_[wheel]; }
    const VehicleWheelState& state(int wheel) const { return states_[wheel]; }
    // World velocity at the body's centre of mass that it travels with, m/s: the one it moved
    // with over the last step, unless a script has set another since. The body's own velocity
    // after a step already carries the wheels' impulses for the next one (standing, one step of
    // gravity upwards), which would read as motion.
    glm::vec3 travelVelocity() const;

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class physics_detail::BulletWorld;
    friend class physics_detail::VehicleBinding;
    std::vector<VehicleWheelSetup> setups_;
    std::vector<VehicleWheelCommand> commands_;
    std::vector<VehicleWheelState> states_;
    glm::vec3 movedWith_{0.0f};
    glm::vec3 velocityAfterStep_{0.0f};
    unsigned revision_ = 0;  // bumped by addWheel so the world rebuilds
};

// The velocity `body` travels with: its vehicle's measure when a RaycastVehicle carries it,
// else its own. What a speed readout shows.
glm::vec3 travelVelocity(const RigidBody& body);

}  // namespace platform
