#include "app/window/DriverControls.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace app {
namespace {

float axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, a)) / 32767.0f;
}

// A little dead zone, so a stick at rest does not steer.
float deadZone(float v) { return std::abs(v) < 0.12f ? 0.0f : (v - std::copysign(0.12f, v)) / 0.88f; }

}  // namespace

DriverControls::~DriverControls() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool DriverControls::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) gearUp_ = true;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER) gearDown_ = true;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_UP: case SDL_SCANCODE_W: up_ = down; return true;
                case SDL_SCANCODE_DOWN: case SDL_SCANCODE_S: down_ = down; return true;
                case SDL_SCANCODE_LEFT: case SDL_SCANCODE_A: left_ = down; return true;
                case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_D: right_ = down; return true;
                case SDL_SCANCODE_SPACE: handbrake_ = down; return true;
                case SDL_SCANCODE_E: if (down && !e.key.repeat) gearUp_ = true; return true;
                case SDL_SCANCODE_Q: if (down && !e.key.repeat) gearDown_ = true; return true;
                default: return false;
            }
        }
        default: return false;
    }
}

platform::carkit::CarInput DriverControls::input() const {
    platform::carkit::CarInput in;
    in.throttle = up_ ? 1.0f : 0.0f;
    in.brake = down_ ? 1.0f : 0.0f;
    in.steer = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    in.handbrake = handbrake_ ? 1.0f : 0.0f;
    for (const auto& [id, pad] : pads_) {
        in.throttle += std::max(0.0f, axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        in.brake += std::max(0.0f, axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        in.steer += deadZone(axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A)) in.handbrake = 1;
    }
    in.throttle = std::clamp(in.throttle, 0.0f, 1.0f);
    in.brake = std::clamp(in.brake, 0.0f, 1.0f);
    in.steer = std::clamp(in.steer, -1.0f, 1.0f);
    return in;
}

void DriverControls::releaseAll() { up_ = down_ = left_ = right_ = handbrake_ = false; }

}  // namespace app
