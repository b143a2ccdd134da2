#include "platform/carkit/CarControls.h"

#include <algorithm>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarPedal.h"
#include "platform/carkit/SteeringWheelControl.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScriptsOf.h"
#include "platform/time/Time.h"

namespace platform::carkit {
namespace {

struct ControlMode {
    MobileControlMode mode = MobileControlMode::SteeringWheel;
};

int held(const Ref<CarPedal>& p) { return p && p->held() ? 1 : 0; }

}  // namespace

MobileControlMode CarControls::mode(Engine& engine) { return engine.classWide<ControlMode>().mode; }
void CarControls::setMode(Engine& engine, MobileControlMode mode) { engine.classWide<ControlMode>().mode = mode; }

CarController* CarControls::drivenCar() const {
    return car ? car.get() : scene().system<ScriptsOf<CarController>>().firstActive();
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

void CarControls::holdSteeringKeys(int direction) {
    steeringKeys_ = std::clamp(direction, -1, 1);
    pressArrowsForKeys();
}

CarPedal* CarControls::arrow(int direction) const {
    if (direction < 0) return leftButton.get();
    return direction > 0 ? rightButton.get() : nullptr;
}

// In the touch-button mode the keys hold the arrow button of their direction and let go of the
// one they held before; in the other modes they hold none.
void CarControls::pressArrowsForKeys() {
    const int wanted = shown_ && shownMode_ == MobileControlMode::TouchButtons ? steeringKeys_ : 0;
    if (wanted == arrowPressedByKeys_) return;
    if (CarPedal* before = arrow(arrowPressedByKeys_)) before->release();
    arrowPressedByKeys_ = wanted;
    if (CarPedal* now = arrow(wanted)) now->press();
}

void CarControls::showMode() {
    const MobileControlMode current = mode(engine());
    if (shown_ && shownMode_ == current) return;
    shown_ = true;
    shownMode_ = current;
    if (steeringWheelGroup) steeringWheelGroup->setActive(shownMode_ == MobileControlMode::SteeringWheel);
    if (touchButtonsGroup) touchButtonsGroup->setActive(shownMode_ == MobileControlMode::TouchButtons);
    if (tiltGroup) tiltGroup->setActive(shownMode_ == MobileControlMode::Tilt);
    pressArrowsForKeys();
}

float CarControls::modeSteer() {
    const float dt = time().deltaTime();
    switch (shownMode_) {
        case MobileControlMode::SteeringWheel: {
            const float wheel = steeringWheel ? steeringWheel->value() : 0.0f;
            return std::clamp(wheel + digitalSteering.update(steeringKeys_, dt), -1.0f, 1.0f);
        }
        case MobileControlMode::TouchButtons: return digitalSteering.update(held(rightButton) - held(leftButton), dt);
        case MobileControlMode::Tilt: break;
    }
    return std::clamp(tilt_ + digitalSteering.update(steeringKeys_, dt), -1.0f, 1.0f);
}

void CarControls::deactivated() {
    // Its arrow buttons let go with it; the keys say again what they hold when it is back.
    steeringKeys_ = 0;
    arrowPressedByKeys_ = 0;
    digitalSteering.reset();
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
