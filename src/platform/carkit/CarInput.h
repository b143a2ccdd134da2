#pragma once

namespace platform::carkit {

// What the driver asks of a car, from whichever control fills it (on-screen controls, keyboard,
// gamepad, the console's `drive`). Values are held until changed.
struct CarInput {
    float throttle = 0;   // 0..1
    float brake = 0;      // 0..1
    float steer = 0;      // -1 full left .. 1 full right
    float handbrake = 0;  // 0..1
};

}  // namespace platform::carkit
