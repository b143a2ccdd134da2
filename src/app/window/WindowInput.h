#pragma once
#include <optional>

#include <SDL_rect.h>
#include <SDL_stdinc.h>

#include "platform/scene/Handle.h"

union SDL_Event;

namespace platform {
class Engine;
class InputField;
class Scene;
}  // namespace platform

namespace app {

// The input route, from SDL to the wheel, for a throttle key (W or Up unless rebound):
//  1. WindowedGame::frame polls the SDL_KEYDOWN and hands it to WindowInput::handle (below): a
//     key the controls panel waits for, the display toggles and the open console come first.
//  2. GameKeys::key: a KeyCapture, the focused field, an open menu's keys, then the key
//     shortcuts (KeyShortcut) may take it; what none takes goes on to
//  3. DriverControls::handle, which marks the scancode held if a driving or walking binding
//     names it now.
//  4. Before the engine's frame, WindowedGame::drive calls GameKeys::drive: while a walking
//     joystick is on screen the sticks get the keys and the car nothing; else DriverControls::
//     input() turns the held keys and the pads into a CarInput (throttle 1), and
//  5. DesktopControls::update passes on what changed: DesktopControls::set finds the scene's
//     active CarControls (ScriptsOf, one scan per scene) and presses its gas CarPedal.
//  6. CarPedal::press runs the pedal's press-begin bindings, as a finger's press does (the
//     engine sound's GazBas, the lamps a scene hangs on the brake), and
//  7. CarControls::pedalChanged writes the amount to the driven CarController's input.throttle.
//  8. Engine::frame: each physics step, CarController::physicsStep reads input and drives the
//     powered wheels.
// Keys go through the on-screen pedal rather than straight to the car so that everything a scene
// binds to the pedal runs for a key exactly as for a finger, with one place that wires it; only
// without on-screen controls does DesktopControls write the car's input itself. The console's
// `key` enters at step 2 and `drive` at step 5.

class ConsoleOverlay;
class DriverControls;
class GameKeys;

// Routes one SDL event: a key the controls panel waits for (any key, these included, goes there
// first), the display toggles (F11 unless rebound, and Alt+Enter, whose Enter the game never
// sees), the console overlay (the key left of 1 unless rebound opens it; it then owns the
// keyboard), the focused input field's typing, the game's keys (GameKeys: editing keys, the menus'
// keys while a menu is open, key shortcuts, the driving controls), mouse and touch as pointer
// events at drawable pixels, and the pads (a pad button the controls panel waits for, the menus'
// d-pad, left stick, A and B, then the shortcuts and the driver by the buttons bound now). Keys and pads
// (a stick or trigger once it leaves its rest) count as the player working the game by keys,
// mouse and finger presses as by pointer (InputStyle), which the touch controls follow; a menu
// worked by keys presses its buttons without counting as a pointer. Losing the
// focus lets go of every key and pauses a run that shows no menu. An input method's composition
// goes to the field being edited (the open console takes committed text only).
class WindowInput {
public:
    WindowInput(platform::Engine& engine, ConsoleOverlay& console, DriverControls& driver, GameKeys& keys);

    struct Outcome {
        bool quit = false;
        bool toggleFullScreen = false;
    };
    // `pixelRatio` is drawable pixels per window coordinate; `width`, `height` the drawable size.
    Outcome handle(const SDL_Event& e, float pixelRatio, int width, int height);
    // Once a frame, after the frame ran: SDL's text input runs only while a field is edited or
    // the console is open, so an input method never takes the game's keys; the input method's
    // candidate window opens by the field being edited.
    void followTextInput(float pixelRatio);

private:
    bool key(const SDL_Event& e, Outcome& out);
    void focusLost(platform::Scene* scene);
    void compose(platform::Scene* scene, const char* text, Sint32 cursor);
    void pointer(const SDL_Event& e, float pixelRatio, int width, int height);
    void pointerUsed(platform::Scene& scene);
    // A pad button's press for the KEYS panel or an open menu; returns whether one took it.
    bool padButton(const SDL_Event& e);
    void stick(Uint8 axis, Sint16 value);
    // Whatever keys hold goes, when their releases will not reach the game.
    void letGoOfKeys();

    platform::Engine& engine_;
    ConsoleOverlay& console_;
    DriverControls& driver_;
    GameKeys& keys_;
    bool swallowConsoleKey_ = false;                  // the text event of the key that opened the console
    bool stickLeansX_ = false, stickLeansY_ = false;  // the left stick counted as a press until it rests
    platform::Ref<platform::InputField> editing_;     // the field text input last started for; may be empty
    std::optional<SDL_Rect> inputRect_;               // where the candidate window was last placed, window units
};

}  // namespace app
