// A shortcut held by a key or a pad button (the chase view's look-back) lasts as long as the press
// and ends when the keys stop reaching the game, for a release the game never hears.
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/carkit/ChaseCamera.h"
#include "platform/scene/Scene.h"
#include "support/WindowKeysFixture.h"

namespace {

class HeldShortcut : public testsupport::WindowKeysFixture {
protected:
    bool looksBack() {
        return engine.scenes()
            .running()
            ->findAny("CarCamera/MainCamera")
            ->get<platform::carkit::ChaseCamera>()
            ->looksBack();
    }
    void event(Uint32 type, Uint8 windowEvent = 0, Uint8 button = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        if (type != SDL_WINDOWEVENT) e.cbutton.button = button;
        input.handle(e, 1, 1280, 720);
    }
};

TEST_F(HeldShortcut, LooksBackWhileTheKeyOrPadButtonIsHeld) {
    hold(SDL_SCANCODE_B, true);
    EXPECT_TRUE(looksBack());
    hold(SDL_SCANCODE_B, false);
    EXPECT_FALSE(looksBack());
    event(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    EXPECT_TRUE(looksBack());
    event(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    EXPECT_FALSE(looksBack());
}

TEST_F(HeldShortcut, EndsWhenTheWindowLosesTheFocusOrTheConsoleOpens) {
    hold(SDL_SCANCODE_B, true);
    event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(looksBack()) << "B was let go in another window";
    hold(SDL_SCANCODE_B, false);
    hold(SDL_SCANCODE_B, true);
    tap(SDL_SCANCODE_GRAVE);
    ASSERT_TRUE(overlay.isOpen());
    EXPECT_FALSE(looksBack()) << "the console has the keyboard: B's release goes to it";
    hold(SDL_SCANCODE_B, false);
    tap(SDL_SCANCODE_GRAVE);
    hold(SDL_SCANCODE_B, true);
    EXPECT_TRUE(looksBack()) << "the next press works as ever";
}

}  // namespace
