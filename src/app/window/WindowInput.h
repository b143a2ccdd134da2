#pragma once
#include <SDL_stdinc.h>

union SDL_Event;

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace app {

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
// focus lets go of every key and pauses a run that shows no menu.
class WindowInput {
public:
    WindowInput(platform::Engine& engine, ConsoleOverlay& console, DriverControls& driver, GameKeys& keys)
        : engine_(engine), console_(console), driver_(driver), keys_(keys) {}

    struct Outcome {
        bool quit = false;
        bool toggleFullScreen = false;
    };
    // `pixelRatio` is drawable pixels per window coordinate; `width`, `height` the drawable size.
    Outcome handle(const SDL_Event& e, float pixelRatio, int width, int height);

private:
    bool key(const SDL_Event& e, Outcome& out);
    void focusLost(platform::Scene* scene);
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
    bool swallowConsoleKey_ = false;  // the text event of the key that opened the console
    bool stickLeansX_ = false, stickLeansY_ = false;  // the left stick counted as a press until it rests
};

}  // namespace app
