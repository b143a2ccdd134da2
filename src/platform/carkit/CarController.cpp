#include "platform/carkit/CarController.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace platform::carkit {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
// Below this the car counts as standing, for the automatic's change of direction (m/s).
constexpr float kStandingSpeed = 0.5f;
// The governor fades the engine out over the last few km/h before a speed limit.
constexpr float kGovernorBandKmh = 5;

}  // namespace

void CarController::reflect(Reflection& r) { r.operation("DamageKullan", this, &CarController::DamageKullan); }

RigidBody& CarController::body() const {
    RigidBody* b = object().get<RigidBody>();
    assert(b && "a CarController needs a RigidBody on its object");
    return *b;
}

glm::vec3 CarController::velocity() const { return travelVelocity(body()); }

float CarController::speed() const { return glm::length(velocity()) * kMetresPerSecondToKmh; }

float CarController::forwardSpeed() const { return glm::dot(velocity(), transform().forward()); }

void CarController::wake() {
    vehicle_ = object().get<RaycastVehicle>();
    if (!vehicle_) vehicle_ = &object().add<RaycastVehicle>();
    // A vehicle that already has wheels keeps them. Commands and states are matched to `wheels` by
    // index, so its order must be the same.
    if (vehicle_->wheelCount() > 0) return;
    for (const Ref<CarWheel>& w : wheels) {
        assert(w && "a CarController needs its four wheels set before it wakes");
        VehicleWheelSetup setup = w->setup;
        // The mount comes from where the wheel object stands now, converted to the car's space,
        // and replaces the one in its setup.
        setup.mount = transform().inverseTransformPoint(w->transform().position());
        vehicle_->addWheel(setup);
    }
}

void CarController::changeGear(int target) {
    shift_.stop();
    shift_ = run(shiftTo(target));
}

Sequence CarController::shiftTo(int target) {
    co_await wait(gearShiftTime);
    // The old gear stays in gear_ until the wait is over. Targets outside reverse to top gear are
    // clamped.
    gear_ = std::clamp(target, -1, drivetrain.topGear());
    neutral_ = false;
}

void CarController::DamageKullan() { damage.enable(); }

void CarController::chooseDirection(const CarInput& in, float v, float dt) {
    // A stop on the brake stays a stop: only the brake held on at a standstill backs up.
    const bool holdingStill = gear_ >= 0 && in.brake > 0 && in.throttle == 0 && std::abs(v) < kStandingSpeed;
    brakeHeldStill_ = holdingStill ? brakeHeldStill_ + dt : 0;
    if (brakeHeldStill_ >= reverseHoldTime) changeGear(-1);
    else if (gear_ < 0 && in.throttle > 0 && in.brake == 0 && v > -kStandingSpeed) changeGear(0);
}

void CarController::shiftWithinDrive() {
    if (gear_ < 0 || neutral_) return;
    if (rpm_ > drivetrain.shiftUpRpm && gear_ < drivetrain.topGear()) changeGear(gear_ + 1);
    else if (rpm_ < drivetrain.shiftDownRpm && gear_ > 0) changeGear(gear_ - 1);
}

float CarController::steerLimit(float kmh) const {
    const float t = std::clamp(kmh / steerFadeKmh, 0.0f, 1.0f);
    return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * t;
}

void CarController::updateSteering(float steer, float dt, float kmh) {
    const float target = std::clamp(steer, -1.0f, 1.0f) * steerLimit(kmh);
    const float most = steerRate * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -most, most);
}

void CarController::physicsStep() {
    RigidBody& b = body();
    const float dt = time().deltaTime();
    // The step works from the velocity the body enters it with, the wheels' last impulses
    // included: what the wheels are about to roll at.
    const glm::vec3 entering = b.velocity();
    const float kmh = glm::length(entering) * kMetresPerSecondToKmh;
    const float ahead = glm::dot(entering, transform().forward());
    velocityBeforeStep_ = entering;
    CarInput in = control_ ? input : CarInput{};
    if (parked_) in.handbrake = 1;

    float radius = 0;
    int powered = 0;
    for (const Ref<CarWheel>& w : wheels)
        if (w->powered) {
            radius += w->setup.radius;
            ++powered;
        }
    radius = powered ? radius / powered : 0.34f;
    rpm_ = drivetrain.rpm(gear_, ahead, radius);

    if (!changingGear()) {
        if (gearMode_ == GearMode::Automatic) chooseDirection(in, ahead, dt);
        if (!changingGear()) shiftWithinDrive();
    }
    const bool reverse = gear_ < 0;
    // The automatic backs up on the brake pedal; then the gas is what slows it.
    const bool swapped = reverse && gearMode_ == GearMode::Automatic;
    const float stop = swapped ? in.throttle : in.brake;
    const float gas = stop > 0 ? 0.0f : (swapped ? in.brake : in.throttle);

    float drive = 0;
    if (gas > 0 && !neutral_ && !changingGear()) {
        const float limit = reverse ? maxReverseKmh : maxSpeedKmh;
        const float governor = std::clamp((limit - kmh) / kGovernorBandKmh, 0.0f, 1.0f);
        drive = gas * governor * damage.powerFactor() * drivetrain.wheelForce(gear_, rpm_, radius);
        if (reverse) drive = -drive;
    }
    if (control_) updateSteering(in.steer, dt, kmh);
    const float steering = glm::radians(steerAngle_);
    const bool handbrake = in.handbrake > 0;
    // Off the throttle in gear the engine holds the car back through the driven wheels.
    const bool coasting = stop == 0 && drive == 0;
    const bool inGear = !neutral_ && !changingGear() && powered > 0;
    const float engineBraking = coasting && inGear ? drivetrain.engineBrakeForce(gear_, rpm_, radius) / powered : 0.0f;

    for (int i = 0; i < 4; ++i) {
        const CarWheel& w = *wheels[i];
        VehicleWheelCommand& c = vehicle_->command(i);
        const bool locked = handbrake && w.handbrake;
        c.driveForce = w.powered && !locked && powered ? drive / powered : 0.0f;
        c.brakeForce = stop > 0 ? stop * brakeForce : 0.0f;
        if (coasting) c.brakeForce = coastForce + (w.powered ? engineBraking : 0.0f);
        c.gripScale = std::cos(glm::radians(w.camber));
        if (locked) {
            c.brakeForce = std::max(c.brakeForce, in.handbrake * handbrakeForce);
            c.gripScale *= handbrakeGrip;
        }
        c.steering = w.steers ? steering : 0.0f;
    }
    b.addForce(-dragCoefficient * glm::length(entering) * entering);
    stepped_ = true;
}

// Only after a step: a frozen world leaves the wheels where they stand (a replay moves them).
void CarController::frame() {
    if (stepped_) placeWheelModels();
    stepped_ = false;
}

void CarController::placeWheelModels() {
    const glm::quat car = transform().rotation();
    for (int i = 0; i < 4; ++i) {
        CarWheel& w = *wheels[i];
        SceneObject* model = w.model();
        if (!model) continue;
        const VehicleWheelState& s = vehicle_->state(i);
        const bool left = vehicle_->setup(i).mount.x < 0;
        // Tilting the top inwards: a left wheel's top leans towards +x, a right one's to -x.
        const float camber = glm::radians(left ? -w.camber : w.camber);
        const glm::quat steer = glm::angleAxis(s.steering, glm::vec3(0, 1, 0));
        const glm::quat tilt = glm::angleAxis(camber, glm::vec3(0, 0, 1));
        const glm::quat roll = glm::angleAxis(s.spin, glm::vec3(1, 0, 0));
        model->transform().setPosition(s.center);
        // Rotations apply from right to left: the model's rest pose, then spin about the axle,
        // camber, steering and finally the car's own rotation. Spinning after the tilt would make
        // a cambered wheel wobble.
        model->transform().setRotation(car * steer * tilt * roll * w.modelRest(car));
    }
}

void CarController::collisionEnter(const Contact&) {
    if (!damage.enabled()) return;
    // Points the way the car was pushing: going from 20 m/s forward to 5 leaves 15 forward, so the
    // hit is at the front.
    const glm::vec3 lost = velocityBeforeStep_ - body().velocity();
    const float speedLost = glm::length(lost);
    if (speedLost <= damage.hardHit) return;
    // Unit direction in the car's own space, so damage lands on the same side whatever way the car
    // faces.
    const glm::vec3 towards = glm::inverse(transform().rotation()) * (lost / speedLost);
    damage.hit(towards, speedLost, transform());
}

}  // namespace platform::carkit
