// Which of the window's inputs count as keys and which as a pointer, for the touch controls: the
// last one decides, a resting stick's drift is no input, and a touch counts as the mouse does.
#include <SDL.h>

#include <gtest/gtest.h>

#include "support/WindowKeysFixture.h"

namespace {

class WindowInputStyle : public testsupport::WindowKeysFixture {
protected:
    void send(const SDL_Event& e) { input.handle(e, 1, 1280, 720); }
    static SDL_Event mouseDown() {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 640;
        e.button.y = 100;
        return e;
    }
    static SDL_Event axis(Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        e.caxis.value = value;
        return e;
    }
    bool pointer() { return engine.inputStyle().pointerLast(); }
};

TEST_F(WindowInputStyle, TheLastInputDecides) {
    EXPECT_FALSE(pointer());  // a run starts the desktop way
    send(mouseDown());
    EXPECT_TRUE(pointer());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    send(motion);
    EXPECT_TRUE(pointer());  // moving the mouse is not pressing a key
    tap(SDL_SCANCODE_W);
    EXPECT_FALSE(pointer());

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.1f;
    send(finger);
    EXPECT_TRUE(pointer());
    send(axis(3000));  // a trigger's drift at rest
    EXPECT_TRUE(pointer());
    send(axis(20000));
    EXPECT_FALSE(pointer());

    send(mouseDown());
    pad(SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(pointer());
}

}  // namespace
