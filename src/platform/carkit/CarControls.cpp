/*
 * Feeds touch controls into a car's input along two paths. Pedals push their amount through
 * pedalChanged() when they change, while steering is polled each frame from the control of the
 * current mode. The mode is one process-wide value; each instance remembers which mode it last
 * showed and switches its groups when the two differ.
 */
#include "platform/carkit/CarControls.h"

#include <algorithm>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarPedal.h"
#include "platform/carkit/SteeringWheelControl.h"
#include "platform/scene/Scene.h"

namespace platform::carkit {
namespace {

MobileControlMode& globalMode() {
    static MobileControlMode mode = MobileControlMode::SteeringWheel;
    return mode;
}

float heldAmount(const Ref<CarPedal>& p) { return p ? p->amount() : 0.0f; }

}  // namespace

MobileControlMode CarControls::mode() { return globalMode(); }
void CarControls::setMode(MobileControlMode mode) { globalMode() = mode; }

CarController* CarControls::drivenCar() const {
    if (car) return car.get();
    // With no car assigned the search runs again on every call, so the result follows cars being
    // enabled or disabled.
    for (Script* s : scene().scripts())
        if (auto* c = dynamic_cast<CarController*>(s); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void CarControls::pedalChanged(const CarPedal& pedal) {
    CarController* c = drivenCar();
    if (!c) return;
    switch (pedal.role()) {
        case CarPedal::Role::Gas: c->input.throttle = pedal.amount(); break;
        case CarPedal::Role::Brake: c->input.brake = pedal.amount(); break;
        case CarPedal::Role::Handbrake: c->input.handbrake = pedal.amount(); break;
        case CarPedal::Role::SteerLeft:
        case CarPedal::Role::SteerRight: break;  // read each frame with the other steering
    }
}

void CarControls::showMode() {
    // shown_ forces the first pass through; shownMode_ starts as SteeringWheel, so comparing modes
    // alone would leave the groups unset in that mode.
    if (shown_ && shownMode_ == mode()) return;
    shown_ = true;
    shownMode_ = mode();
    if (steeringWheelGroup) steeringWheelGroup->setActive(shownMode_ == MobileControlMode::SteeringWheel);
    if (touchButtonsGroup) touchButtonsGroup->setActive(shownMode_ == MobileControlMode::TouchButtons);
    if (tiltGroup) tiltGroup->setActive(shownMode_ == MobileControlMode::Tilt);
}

float CarControls::modeSteer() const {
    switch (shownMode_) {
        case MobileControlMode::SteeringWheel: return steeringWheel ? steeringWheel->value() : 0.0f;
        // Holding both arrows fully cancels out: 1 - 1 = 0.
        case MobileControlMode::TouchButtons: return heldAmount(rightButton) - heldAmount(leftButton);
        case MobileControlMode::Tilt: break;
    }
    return std::clamp(tilt_, -1.0f, 1.0f);
}

void CarControls::frame() {
    // Must come first, since modeSteer() reads the shownMode_ it updates.
    showMode();
    const float steer = modeSteer();
    if (steer == lastSteer_) return;
    lastSteer_ = steer;
    if (CarController* c = drivenCar()) c->input.steer = steer;
}

}  // namespace platform::carkit
