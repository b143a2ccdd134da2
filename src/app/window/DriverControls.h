#pragma once
#include <map>

#include <glm/vec2.hpp>

#include "platform/carkit/CarInput.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace app {

// The desktop's driving and walking controls: arrows or WASD (by physical key, so any layout works), space
// for the handbrake, and SDL game controllers (right trigger throttle, left trigger brake, left
// stick steering, A handbrake), plugged in or out while playing. Keyboard and pad add up, each
// clamped to its range. Q (or R) and E press the reverse and drive buttons. The tilt scheme reads
// an accelerometer where SDL offers one, else a pad's left stick, else the mouse's horizontal
// position across the window. On foot the same keys and the pad's left stick walk, Q and E or
// the right stick turn the camera.
class DriverControls {
public:
    // `openDevices` false leaves the pads and sensors alone, for a headless run that has only the
    // console's keys.
    explicit DriverControls(bool openDevices = true);
    DriverControls(const DriverControls&) = delete;
    DriverControls& operator=(const DriverControls&) = delete;
    ~DriverControls();

    // Takes the events it knows; returns whether it took this one.
    bool handle(const SDL_Event& e);
    // What the driver asks now.
    platform::carkit::CarInput input() const;
    // The device's tilt, -1 (left) .. 1.
    float tilt() const;
    // The walking sticks: the move (x right, y forward) and the camera turn (x only), each -1..1.
    glm::vec2 moveStick() const;
    glm::vec2 lookStick() const;
    // Keys released together, as when the window loses focus.
    void releaseAll();

    // One-shot requests since the last call: forward (E, right shoulder), reverse (Q or R, left shoulder).
    bool takeGearUp() { return take(gearUp_); }
    bool takeGearDown() { return take(gearDown_); }

private:
    static bool take(bool& flag) { const bool f = flag; flag = false; return f; }
    bool up_ = false, down_ = false, left_ = false, right_ = false, handbrake_ = false;
    bool gearUp_ = false, gearDown_ = false;
    bool turnLeft_ = false, turnRight_ = false;  // Q and E held
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
    _SDL_Sensor* accelerometer_ = nullptr;  // the first one SDL finds, if any
};

}  // namespace app
