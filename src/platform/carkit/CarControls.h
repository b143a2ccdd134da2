#pragma once
#include "platform/carkit/CarInput.h"
#include "platform/carkit/DigitalSteering.h"
#include "platform/scene/Script.h"

namespace platform::carkit {

class CarController;
class CarPedal;
class SteeringWheelControl;

// The three ways to steer on a touch screen.
enum class MobileControlMode { SteeringWheel, TouchButtons, Tilt };

// The car's on-screen controls: one group of controls per mobile control mode, of which only
// the current mode's is shown, plus the pedals and handbrake every mode has. Put it on the
// controls' canvas object; its CarPedals and SteeringWheelControl sit below it. Each frame it
// steers the car from the current mode's control (the wheel, the arrow buttons, or the tilt)
// and the steering keys; it writes the steering only when that changes, so a pad's stick or
// the console's `drive` holds. The arrow buttons and the keys are on or off, so their steering
// is eased in (DigitalSteering); in the touch-button mode the keys press the arrow buttons, as
// a finger would, and everything bound to them follows.
class CarControls final : public Script {
public:
    std::string_view className() const override { return "CarControls"; }

    // The engine's mode, shared by every scene and kept until changed; steering wheel at first.
    static MobileControlMode mode(Engine& engine);
    static void setMode(Engine& engine, MobileControlMode mode);

    Ref<CarController> car;  // the car driven; empty: the first active car controller
    Ref<SceneObject> steeringWheelGroup;
    Ref<SceneObject> touchButtonsGroup;
    Ref<SceneObject> tiltGroup;
    Ref<CarPedal> gasPedal;
    Ref<CarPedal> brakePedal;
    Ref<CarPedal> handbrakeButton;
    Ref<CarPedal> leftButton;  // the touch-button mode's arrows
    Ref<CarPedal> rightButton;
    Ref<SteeringWheelControl> steeringWheel;
    Ref<SceneObject> driveButton;  // the gear buttons, whose click bindings change gear
    Ref<SceneObject> reverseButton;

    // The device's tilt, -1 (left) .. 1, for the tilt mode: an accelerometer where there is one,
    // else whatever stands in for it (the mouse across the window, a pad's stick).
    void setTilt(float tilt) { tilt_ = tilt; }
    // The steering keys held now: -1 left, 0 neither or both, 1 right.
    void holdSteeringKeys(int direction);

    // The car these controls drive now, or nullptr.
    CarController* drivenCar() const;
    // A pedal changed: sets the car's matching input.
    void pedalChanged(const CarPedal& pedal);

    DigitalSteering digitalSteering;

protected:
    void frame() override;
    void deactivated() override;

private:
    void showMode();
    void pressArrowsForKeys();
    CarPedal* arrow(int direction) const;
    float modeSteer();

    float tilt_ = 0;
    int steeringKeys_ = 0;
    int arrowPressedByKeys_ = 0;  // the direction of the arrow button the keys hold down, or 0
    float lastSteer_ = 0;
    bool shown_ = false;
    MobileControlMode shownMode_ = MobileControlMode::SteeringWheel;
};

}  // namespace platform::carkit
