#pragma once
#include "platform/carkit/CarInput.h"
#include "platform/scene/Handle.h"

namespace platform {
class Scene;
}

namespace platform::carkit {

class CarControls;

// The desktop's way into the car's controls. The front end reads the keyboard and pads into a
// CarInput (throttle, brake, handbrake, steer) and hands it over before each frame. A pedal or
// the handbrake that goes from 0 to held fires that on-screen control's press-begin bindings,
// and back to 0 its press-end ones, exactly as a finger would; the steering goes to the car
// itself. Without on-screen controls in the scene the input goes to the first active car.
// Only changes are passed on, so a finger on screen or the console's `drive` keeps what it set
// while no key moves.
class DesktopControls {
public:
    void update(Scene& scene, const CarInput& asked);
    // The gear keys: run the click bindings of the drive or the reverse button.
    void pressDrive(Scene& scene);
    void pressReverse(Scene& scene);
    // A stand-in for the tilt mode's accelerometer, -1..1.
    void tilt(Scene& scene, float value);

private:
    CarControls* controls(Scene& scene);
    void click(Scene& scene, bool reverse);

    CarInput last_;
    Ref<CarControls> controls_;
};

}  // namespace platform::carkit
