// The window's keys and pad on the real world scene: Esc opens the pause menu and closes it again,
// the d-pad, stick and A work an open menu, and without a menu open the arrows drive the car.
#include <SDL.h>

#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "app/window/ConsoleOverlay.h"
#include "app/window/DriverControls.h"
#include "app/GameKeys.h"
#include "app/window/WindowInput.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/MenuNavigator.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    return e;
}

class WindowMenuKeys : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        for (const char* line : {"prefs clear", "prefs set StartGO int 1", "prefs set KontrollerFirst int 1",
                                 "load OyunYedek", "frames 2"})
            ASSERT_TRUE(console.run(line).ok()) << line;
    }
    void key(SDL_Keycode sym, SDL_Scancode code) {
        input.handle(keyEvent(SDL_KEYDOWN, sym, code), 1, 1280, 720);
        input.handle(keyEvent(SDL_KEYUP, sym, code), 1, 1280, 720);
    }
    void pad(Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        input.handle(e, 1, 1280, 720);
    }
    void stick(Sint16 y) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
        e.caxis.value = y;
        input.handle(e, 1, 1280, 720);
    }
    std::string focus() {
        const platform::SceneObject* f = engine.scenes().running()->system<platform::MenuNavigator>().focused();
        return f ? f->name() : "none";
    }

    app::Console console{engine};
    app::ConsoleOverlay overlay{console};
    app::DriverControls driver{false};
    app::GameKeys keys{engine, driver};
    app::WindowInput input{engine, overlay, driver, keys};
};

TEST_F(WindowMenuKeys, EscTogglesThePauseMenuWhoseButtonsThePadWorks) {
    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(engine.time().timeScale(), 0);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focus(), "ContinueButton");
    // A lean counts once until the stick comes back to rest.
    stick(30000);
    EXPECT_EQ(focus(), "RetryButton");
    stick(32000);
    EXPECT_EQ(focus(), "RetryButton");
    stick(0);
    stick(-30000);
    EXPECT_EQ(focus(), "ContinueButton");
    pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(engine.time().timeScale(), 1);

    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(engine.time().timeScale(), 0);
    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(engine.time().timeScale(), 1);
}

TEST_F(WindowMenuKeys, AnOpenMenuTakesTheArrowsFromTheCar) {
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP), 1, 1280, 720);
    EXPECT_GT(driver.input().throttle, 0) << "no menu open: the arrow drives";
    EXPECT_EQ(focus(), "none");
    input.handle(keyEvent(SDL_KEYUP, SDLK_UP, SDL_SCANCODE_UP), 1, 1280, 720);

    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP), 1, 1280, 720);
    EXPECT_EQ(driver.input().throttle, 0) << "the pause menu has the arrow";
    EXPECT_EQ(focus(), "ContinueButton");
}

}  // namespace
