#pragma once
#include <array>

#include <glm/vec3.hpp>

#include "platform/carkit/CarInput.h"
#include "platform/carkit/CarWheel.h"
#include "platform/carkit/DamageModel.h"
#include "platform/carkit/Drivetrain.h"
#include "platform/scene/Script.h"

namespace platform {
class RaycastVehicle;
class RigidBody;
}  // namespace platform

namespace platform::carkit {

// Automatic: the gas drives forward; the brake slows the car and, once it has held it standing
// for reverseHoldTime, backs it up; the gas at a standstill takes it forward again.
// Semi-automatic: the driver picks the direction (first gear or reverse, through the dashboard
// buttons); the gas drives that way and the brake only brakes. Forward gears change by
// themselves in both.
enum class GearMode { Automatic, SemiAutomatic };

// Drives a car: on an object with a dynamic RigidBody, with four CarWheels set before it wakes.
// It adds the object's RaycastVehicle itself. The car starts in automatic, first gear, with
// control on. Each physics step turns `input` into wheel forces, brakes and steering; each frame
// places the wheel models.
class CarController final : public Script {
public:
    enum WheelPlace { FrontLeft, FrontRight, RearLeft, RearRight };

    std::string_view className() const override { return "CarController"; }
    void reflect(Reflection& r) override;

    std::array<Ref<CarWheel>, 4> wheels;  // by WheelPlace
    CarInput input;                       // held until changed; ignored while control is off
    Drivetrain drivetrain;
    DamageModel damage;

    float maxSpeedKmh = 180;
    float maxReverseKmh = 40;
    float brakeForce = 3200;        // newtons per wheel at full brake
    float handbrakeForce = 6000;    // per locked wheel
    float handbrakeGrip = 0.45f;    // of a locked wheel's grip: the rear slides out
    float coastForce = 90;          // rolling resistance per wheel, off the throttle
    float dragCoefficient = 0.42f;  // air drag: newtons per (m/s)²
    float maxSteerAngle = 35;       // degrees at a standstill...
    float highSpeedSteerAngle = 7;  // ...narrowing to this at steerFadeKmh and above
    float steerFadeKmh = 120;
    float steerRate = 360;         // degrees per second the front wheels turn
    float gearShiftTime = 0.3f;    // seconds without drive while a gear changes
    float reverseHoldTime = 0.4f;  // seconds the brake holds the car still before the automatic backs up

    // World velocity it travels with, m/s.
    glm::vec3 velocity() const;
    // km/h whichever way it moves.
    float speed() const;
    // m/s along the car's facing, negative when going backwards.
    float forwardSpeed() const;
    // -1 reverse, 0 first, 1 second...; the gear being left while a change runs.
    int gear() const { return gear_; }
    bool changingGear() const { return shift_.running(); }
    float rpm() const { return rpm_; }
    float steerAngle() const { return steerAngle_; }  // degrees, positive right

    GearMode gearMode() const { return gearMode_; }
    void setGearMode(GearMode m) { gearMode_ = m; }
    // In neutral the engine drives nothing; a gear change ends it.
    bool neutral() const { return neutral_; }
    void setNeutral(bool on) { neutral_ = on; }
    // Off: every input is ignored and the car rolls on under physics alone.
    bool control() const { return control_; }
    void setControl(bool on) { control_ = on; }
    // The parking brake: while on, the handbrake holds fully whatever the input and the control
    // switch say, as when the driver has stepped out.
    bool parked() const { return parked_; }
    void setParked(bool on) { parked_ = on; }

    // The timed gear change: no drive for gearShiftTime, then `target` is engaged (and neutral
    // left). A change already running is replaced.
    void changeGear(int target);

    // Switches the damage model on for the rest of the scene.
    void DamageKullan();

    CarWheel* wheel(WheelPlace p) const { return wheels[p].get(); }
    RigidBody& body() const;

protected:
    void wake() override;
    void physicsStep() override;
    void frame() override;
    void collisionEnter(const Contact& c) override;

private:
    Sequence shiftTo(int target);
    void chooseDirection(const CarInput& in, float forwardSpeed, float dt);
    void shiftWithinDrive();
    float steerLimit(float kmh) const;
    void updateSteering(float steer, float dt, float kmh);
    void placeWheelModels();

    RaycastVehicle* vehicle_ = nullptr;
    int gear_ = 0;
    GearMode gearMode_ = GearMode::Automatic;
    bool neutral_ = false;
    bool control_ = true;
    bool parked_ = false;
    float rpm_ = 0;
    float steerAngle_ = 0;
    float brakeHeldStill_ = 0;  // seconds the brake has held the car standing in a forward gear
    bool stepped_ = false;
    glm::vec3 velocityBeforeStep_{0.0f};
    SequenceHandle shift_;
};

}  // namespace platform::carkit
