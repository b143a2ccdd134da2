#pragma once
#include "platform/carkit/CarInput.h"

namespace platform {
class Scene;
}

namespace platform::carkit {

class CarController;

// The desktop's way into the car's controls. The front end reads the keyboard and pads and hands
// them over before each frame: the pedals, the handbrake and a pad's stick as a CarInput, and
// the steering keys apart, since they are only on or off. A pedal or the handbrake that goes
// from 0 to held fires that on-screen control's press-begin bindings, and back to 0 its
// press-end ones, exactly as a finger would; the stick goes to the car itself, the steering keys
// to the on-screen controls, which ease them in (and in the touch-button mode press the arrow
// buttons). Without on-screen controls in the scene everything goes to the first active car.
// Only changes are passed on, so a finger on screen or the console's `drive` keeps what it set
// while no key moves.
//
// The pedal keys and triggers drive the automatic: pressing one puts the car back into automatic
// gearing if the gear buttons had taken it out, so the gas always pulls forward from a standstill
// and only the brake held there backs the car up.
class DesktopControls {
public:
    // What the keys and pads ask now, the steering keys as -1 (left), 0 or 1; call it before
    // each frame.
    void update(Scene& scene, const CarInput& asked, int steeringKeys);
    // One input held at `value` (clamped to its range), as the console's `drive` holds it: a
    // pedal through its control's bindings, the steering straight to the car, the gearing left
    // as it is.
    static void set(Scene& scene, float CarInput::*input, float value);
    // The gear keys: run the click bindings of the drive or the reverse button.
    static void pressDrive(Scene& scene);
    static void pressReverse(Scene& scene);
    // A stand-in for the tilt mode's accelerometer, -1..1.
    static void tilt(Scene& scene, float value);

private:
    static CarController* car(Scene& scene);
    void steerWithKeys(Scene& scene, int direction);

    CarInput last_;
    int lastSteeringKeys_ = 0;
};

}  // namespace platform::carkit
