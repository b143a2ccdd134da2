#pragma once
#include "platform/carkit/CarInput.h"

namespace platform {
class Scene;
}

namespace platform::carkit {

// The desktop's way into the car's controls. The front end reads the keyboard and pads into a
// CarInput (throttle, brake, handbrake, steer) and hands it over before each frame. A pedal or
// the handbrake that goes from 0 to held fires that on-screen control's press-begin bindings,
// and back to 0 its press-end ones, exactly as a finger would; the steering goes to the car
// itself. Without on-screen controls in the scene the input goes to the first active car.
// Only changes are passed on, so a finger on screen or the console's `drive` keeps what it set
// while no key moves.
class DesktopControls {
public:
    // What the keys and pads ask now; call it before each frame. Only changes are passed on.
    void update(Scene& scene, const CarInput& asked);
    // One input held at `value` (clamped to its range), as a key, a pad or the console's `drive`
    // would hold it: a pedal through its control's bindings, the steering straight to the car.
    static void set(Scene& scene, float CarInput::*input, float value);
    // The gear keys: run the click bindings of the drive or the reverse button.
    static void pressDrive(Scene& scene);
    static void pressReverse(Scene& scene);
    // A stand-in for the tilt mode's accelerometer, -1..1.
    static void tilt(Scene& scene, float value);

private:
    CarInput last_;
};

}  // namespace platform::carkit
