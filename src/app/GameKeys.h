#pragma once
#include <string_view>

#include "platform/carkit/DesktopControls.h"

union SDL_Event;

namespace platform {
class Engine;
}

namespace app {

class ConsoleRegistry;
class DriverControls;

// The game's side of the keyboard, the same in the window and headless: a key press goes to a
// KeyCapture waiting for one (the controls panel choosing a key), else to the input field being
// edited (its editing keys), else to an open menu (its bound keys), else to a key shortcut, else
// to the driving controls. Keys are matched by scancode against the bindings stored now.
// The window hands it what its console does not take; the console's `key` hands it a made-up
// event, so key bindings can be tried headless.
class GameKeys {
public:
    GameKeys(platform::Engine& engine, DriverControls& driver) : engine_(engine), driver_(driver) {}

    // One key event; returns whether the game took it. A press counts as the player working the
    // game by keys (InputStyle), whoever takes it.
    bool key(const SDL_Event& e);
    // Hands what the keys and pads hold to the running scene: to the walking joysticks while any
    // is on screen, else to the car controls (changes only) with the gear keys pressed since the
    // last call; nothing while a replay is watched, which plays the run's own. The window calls
    // it before each frame. Returns whether the car got them.
    bool drive();

    // Registers `key NAME [down|up]`, which works through this object.
    void registerCommand(ConsoleRegistry& registry);

private:
    platform::Engine& engine_;
    DriverControls& driver_;
    platform::carkit::DesktopControls desktop_;
};

}  // namespace app
