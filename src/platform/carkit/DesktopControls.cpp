/*
 * Routes keyboard and pad input into the on-screen controls, or straight to the car when there are
 * none. update compares each value with the previous frame's and sends changes through set, which
 * presses, adjusts or releases the matching pedal; steering keys take their own path. Panel and
 * car are looked up on every call, so no pointer outlives a scene change.
 */
#include "platform/carkit/DesktopControls.h"

#include <algorithm>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarControls.h"
#include "platform/carkit/CarPedal.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScriptsOf.h"
#include "platform/ui/EventBindings.h"

namespace platform::carkit {
namespace {

template <class T>
T* firstActive(Scene& scene) {
    return scene.system<ScriptsOf<T>>().firstActive();
}

// Steering has no pedal, so it yields null and set writes it directly to the car.
CarPedal* pedalFor(const CarControls& panel, float CarInput::*input) {
    if (input == &CarInput::throttle) return panel.gasPedal.get();
    if (input == &CarInput::brake) return panel.brakePedal.get();
    if (input == &CarInput::handbrake) return panel.handbrakeButton.get();
    return nullptr;
}

// Does nothing if the panel, the button or its bindings are absent.
void click(Scene& scene, Ref<SceneObject> CarControls::*button) {
    CarControls* panel = firstActive<CarControls>(scene);
    SceneObject* b = panel ? (panel->*button).get() : nullptr;
    if (EventBindings* bindings = b ? b->get<EventBindings>() : nullptr) bindings->run(PointerEventType::Click);
}

}  // namespace

// A panel's answer is final, even when it has no car; the first active car is used only without a
// panel.
CarController* DesktopControls::car(Scene& scene) {
    CarControls* panel = firstActive<CarControls>(scene);
    return panel ? panel->drivenCar() : firstActive<CarController>(scene);
}

void DesktopControls::update(Scene& scene, const CarInput& asked, int steeringKeys) {
    // Only a rise from exactly 0 counts: going from 0.4 to 0.9 is no new press, so a gear button
    // used while the pedal is held keeps its gearing.
    const bool pedalPressed = (asked.throttle > 0 && last_.throttle == 0) || (asked.brake > 0 && last_.brake == 0);
    if (CarController* c = pedalPressed ? car(scene) : nullptr) c->setGearMode(GearMode::Automatic);
    for (float CarInput::*input : {&CarInput::throttle, &CarInput::brake, &CarInput::handbrake, &CarInput::steer})
        if (asked.*input != last_.*input) set(scene, input, asked.*input);
    last_ = asked;
    // Every time, not only on a change: controls that went away and came back forgot the keys.
    steerWithKeys(scene, steeringKeys);
}

// Without a panel a key change is written after the stick's value, so the key wins in that frame;
// unchanged keys leave the car's steering alone.
void DesktopControls::steerWithKeys(Scene& scene, int direction) {
    if (CarControls* panel = firstActive<CarControls>(scene)) {
        panel->holdSteeringKeys(direction);
    } else if (direction != lastSteeringKeys_) {
        if (CarController* c = car(scene)) c->input.steer = static_cast<float>(std::clamp(direction, -1, 1));
    }
    lastSteeringKeys_ = direction;
}

void DesktopControls::set(Scene& scene, float CarInput::*input, float value) {
    // A throttle of 1.4 becomes 1, and -0.2 becomes 0, which releases the pedal.
    value = std::clamp(value, input == &CarInput::steer ? -1.0f : 0.0f, 1.0f);
    CarControls* panel = firstActive<CarControls>(scene);
    CarPedal* pedal = panel ? pedalFor(*panel, input) : nullptr;
    if (!pedal) {
        if (CarController* c = car(scene)) c->input.*input = value;
    } else if (value == 0) {
        pedal->release();
    } else if (pedal->held()) {
        pedal->setAmount(value);
    } else {
        pedal->press(value);
    }
}

void DesktopControls::pressDrive(Scene& scene) { click(scene, &CarControls::driveButton); }
void DesktopControls::pressReverse(Scene& scene) { click(scene, &CarControls::reverseButton); }

void DesktopControls::tilt(Scene& scene, float value) {
    if (CarControls* panel = firstActive<CarControls>(scene)) panel->setTilt(value);
}

}  // namespace platform::carkit
