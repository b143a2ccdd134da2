#pragma once
#include <bitset>
#include <map>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/carkit/CarInput.h"
#include "platform/input/KeyBinding.h"
#include "platform/input/Scancode.h"

union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own type name
struct _SDL_Sensor;          // NOLINT(bugprone-reserved-identifier): SDL's own type name

namespace app {

// The desktop's driving and walking controls: the keys bound in the "driving" and "onFoot" contexts
// (by scancode, so any layout works; arrows or WASD, space for the handbrake, Q or R and E for the
// reverse and drive buttons unless rebound), and SDL game controllers (right trigger throttle, left
// trigger brake, left stick steering), plugged in or out while playing; the handbrake and gear
// buttons are the pad buttons bound to them now (A, right and left shoulder unless rebound).
// Keyboard and pad pedals add up, each clamped to its range; the steering keys are kept apart from
// the sticks, since the car's controls ease them in while a stick steers as far as it leans. The
// bindings are read when the input is, so a key rebound while held lets go of its old action at
// once. The tilt scheme reads an accelerometer where SDL offers one, else a pad's left stick, else
// the mouse's horizontal position across the window. On foot the walking keys and the pad's left
// stick walk, the turning keys or the right stick turn the camera.
class DriverControls {
public:
    // `openDevices` false leaves the pads and sensors alone, for a headless run that has only the
    // console's keys.
    explicit DriverControls(bool openDevices = true);
    DriverControls(const DriverControls&) = delete;
    DriverControls& operator=(const DriverControls&) = delete;
    ~DriverControls();

    // SDL's name of a pad button event's button ("x", "dpleft"), the empty text for one it does
    // not name.
    static std::string_view padButtonName(const SDL_Event& e);

    // Takes the events it knows; returns whether it took this one.
    bool handle(const SDL_Event& e);
    // What the pedals, the handbrake and the pads' sticks ask now (the steering keys apart).
    platform::carkit::CarInput input() const;
    // The steering keys held now: -1 left, 0 neither or both, 1 right.
    int steeringKeys() const;
    // The device's tilt, -1 (left) .. 1.
    float tilt() const;
    // The walking sticks: the move (x right, y forward) and the camera turn (x only), each -1..1.
    glm::vec2 moveStick() const;
    glm::vec2 lookStick() const;
    // Keys released together, as when the window loses focus.
    void releaseAll();

    // One-shot requests since the last call: forward (the drive-gear key or pad button), reverse
    // (the reverse-gear key or pad button).
    bool takeGearUp() { return take(gearUp_); }
    bool takeGearDown() { return take(gearDown_); }

private:
    static bool take(bool& flag) {
        const bool f = flag;
        flag = false;
        return f;
    }
    // 1 for a key held now, whatever it is bound to.
    float held(const platform::KeyBinding& binding) const;
    std::bitset<platform::scancode::kCount> held_;  // by scancode
    bool gearUp_ = false, gearDown_ = false;
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
    _SDL_Sensor* accelerometer_ = nullptr;      // the first one SDL finds, if any
};

}  // namespace app
