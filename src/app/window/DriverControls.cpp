/*
 * Turns SDL keyboard, pad and sensor input into steering, pedals and walking. Events only change
 * state: handle() marks keys by scancode, opens and closes pads and raises one-shot gear requests.
 * The reading methods then combine the held keys with the pads' axes, which are asked of SDL on
 * every read and not stored. Bindings come from the current engine's preferences, so an engine
 * must exist before keys are handled or read.
 */
#include "app/window/DriverControls.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/common.hpp>

#include "core/KeyTables.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

// SDL's axes run from -32768 to 32767, so a full negative lean comes out a hair below -1; the
// methods that sum pads clamp afterwards.
float axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, a)) / 32767.0f;
}

// A little dead zone, so a stick at rest does not steer.
float deadZone(float v) { return std::abs(v) < 0.12f ? 0.0f : (v - std::copysign(0.12f, v)) / 0.88f; }

// The keys held down for as long as they are pressed.
// clang-format off
constexpr const platform::KeyBinding* kHeldActions[] = {
    &core::controls::kThrottle,   &core::controls::kBrake,       &core::controls::kSteerLeft,
    &core::controls::kSteerRight, &core::controls::kHandbrake,   &core::controls::kDriveGear,
    &core::controls::kReverseGear, &core::controls::kWalkForward, &core::controls::kWalkBack,
    &core::controls::kWalkLeft,   &core::controls::kWalkRight,   &core::controls::kTurnLeft,
    &core::controls::kTurnRight,
};
// clang-format on

}  // namespace

std::string_view DriverControls::padButtonName(const SDL_Event& e) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
    return name ? name : "";
}

DriverControls::DriverControls(bool openDevices) {
    // If the sensor subsystem does not start, accelerometer_ stays null and tilt() goes on to a
    // pad or the mouse.
    if (!openDevices || SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
}

DriverControls::~DriverControls() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

float DriverControls::tilt() const {
    if (accelerometer_) {
        // Gravity along the device's x axis: a quarter turn to either side steers fully.
        float g[3] = {0, 0, 0};
        // SDL reports acceleration in metres per second squared, so dividing by standard gravity
        // makes a full quarter turn 1. A failed read falls through to the pad or the mouse.
        if (SDL_SensorGetData(accelerometer_, g, 3) == 0) return std::clamp(-g[0] / SDL_STANDARD_GRAVITY, -1.0f, 1.0f);
    }
    if (!pads_.empty()) return deadZone(axis(pads_.begin()->second, SDL_CONTROLLER_AXIS_LEFTX));
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) return 0;
    int x = 0, w = 0;
    SDL_GetMouseState(&x, nullptr);
    SDL_GetWindowSize(window, &w, nullptr);
    // The window's width maps to -1..1: x = 960 in a width of 1280 gives 0.5. A zero width steers
    // straight.
    return w > 0 ? std::clamp(2.0f * static_cast<float>(x) / static_cast<float>(w) - 1.0f, -1.0f, 1.0f) : 0.0f;
}

bool DriverControls::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // An added event carries a device index but a removed one the joystick instance id, so
            // pads are stored under the instance id to be found again on removal.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN: {
            const platform::PrefsStore& prefs = platform::Engine::current().prefs();
            if (core::controls::kDriveGear.hasPad(prefs, padButtonName(e))) gearUp_ = true;
            if (core::controls::kReverseGear.hasPad(prefs, padButtonName(e))) gearDown_ = true;
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = e.key.keysym.scancode;
            // The scancode indexes held_, so one outside the bitset is refused before any lookup.
            if (code <= 0 || code >= static_cast<int>(held_.size())) return false;
            const bool down = e.type == SDL_KEYDOWN;
            const platform::PrefsStore& prefs = platform::Engine::current().prefs();
            using namespace core::controls;
            // A key let go that was held counts even if it was rebound meanwhile.
            bool mine = !down && held_[static_cast<std::size_t>(code)];
            for (const KeyBinding* b : kHeldActions) mine = mine || b->has(prefs, code);
            if (!mine) return false;
            held_[static_cast<std::size_t>(code)] = down;
            // Key repeat sends further presses while a key stays down; only the first asks for a
            // gear.
            if (down && !e.key.repeat) {
                if (kDriveGear.has(prefs, code)) gearUp_ = true;
                if (kReverseGear.has(prefs, code)) gearDown_ = true;
            }
            return true;
        }
        default: return false;
    }
}

float DriverControls::held(const platform::KeyBinding& binding) const {
    const platform::PrefsStore& prefs = platform::Engine::current().prefs();
    for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
        const int code = binding.key(prefs, slot);
        // One pressed slot is enough, and two keys held for the same action still give 1.
        if (code > 0 && code < static_cast<int>(held_.size()) && held_[static_cast<std::size_t>(code)]) return 1;
    }
    return 0;
}

int DriverControls::steeringKeys() const {
    return static_cast<int>(held(core::controls::kSteerRight) - held(core::controls::kSteerLeft));
}

platform::carkit::CarInput DriverControls::input() const {
    using namespace core::controls;
    platform::carkit::CarInput in;
    in.throttle = held(kThrottle);
    in.brake = held(kBrake);
    in.handbrake = held(kHandbrake);
    // The button's name is resolved once for all pads. An empty or unknown name gives the invalid
    // button, which the loop skips.
    const std::string handbrakeButton = kHandbrake.padButton(platform::Engine::current().prefs());
    const SDL_GameControllerButton handbrake = handbrakeButton.empty()
                                                   ? SDL_CONTROLLER_BUTTON_INVALID
                                                   : SDL_GameControllerGetButtonFromString(handbrakeButton.c_str());
    for (const auto& [id, pad] : pads_) {
        in.throttle += std::max(0.0f, axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        in.brake += std::max(0.0f, axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        // Past the dead zone the range is stretched to start from 0: a stick at 0.56 gives (0.56 -
        // 0.12) / 0.88 = 0.5, and full lean still gives 1.
        in.steer += deadZone(axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        if (handbrake != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(pad, handbrake)) in.handbrake = 1;
    }
    // Keys and pads were summed, so a held throttle key plus a trigger at 0.5 makes 1.5 and is cut
    // to 1 here.
    in.throttle = std::clamp(in.throttle, 0.0f, 1.0f);
    in.brake = std::clamp(in.brake, 0.0f, 1.0f);
    in.steer = std::clamp(in.steer, -1.0f, 1.0f);
    return in;
}

glm::vec2 DriverControls::moveStick() const {
    using namespace core::controls;
    glm::vec2 v{held(kWalkRight) - held(kWalkLeft), held(kWalkForward) - held(kWalkBack)};
    for (const auto& [id, pad] : pads_) {
        v.x += deadZone(axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        v.y -= deadZone(axis(pad, SDL_CONTROLLER_AXIS_LEFTY));  // a pad's y grows downwards
    }
    // Each axis is clamped by itself, so forward and right together give (1, 1), which is longer
    // than 1.
    return glm::clamp(v, -1.0f, 1.0f);
}

glm::vec2 DriverControls::lookStick() const {
    float x = held(core::controls::kTurnRight) - held(core::controls::kTurnLeft);
    for (const auto& [id, pad] : pads_) x += deadZone(axis(pad, SDL_CONTROLLER_AXIS_RIGHTX));
    return {std::clamp(x, -1.0f, 1.0f), 0};
}

// Clears the held keys only: pads are read live, and gear requests not yet taken stay.
void DriverControls::releaseAll() { held_.reset(); }

}  // namespace app
