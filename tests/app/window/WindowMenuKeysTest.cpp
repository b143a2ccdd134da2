// The window's keys and pad on the real world scene: Esc opens the pause menu and closes it again,
// the d-pad, stick and A work an open menu, without a menu open the arrows drive the car, and
// losing the focus pauses.
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/MenuNavigator.h"
#include "support/WindowKeysFixture.h"

namespace {

class WindowMenuKeys : public testsupport::WindowKeysFixture {
protected:
    void stick(Sint16 y) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
        e.caxis.value = y;
        input.handle(e, 1, 1280, 720);
    }
    void focusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        input.handle(e, 1, 1280, 720);
    }
    std::string focus() {
        const platform::SceneObject* f = engine.scenes().running()->system<platform::MenuNavigator>().focused();
        return f ? f->name() : "none";
    }
};

TEST_F(WindowMenuKeys, EscTogglesThePauseMenuWhoseButtonsThePadWorks) {
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(engine.time().timeScale(), 0);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focus(), "ContinueButton");
    // A lean counts once until the stick comes back to rest.
    stick(30000);
    EXPECT_EQ(focus(), "InstantReplayButton");
    stick(32000);
    EXPECT_EQ(focus(), "InstantReplayButton");
    stick(0);
    stick(-30000);
    EXPECT_EQ(focus(), "ContinueButton");
    pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(engine.time().timeScale(), 1);

    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(engine.time().timeScale(), 0);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(engine.time().timeScale(), 1);
}

TEST_F(WindowMenuKeys, LosingTheFocusPausesARunOnceAndLetsGoOfTheKeys) {
    hold(SDL_SCANCODE_UP, true);
    focusLost();
    keys.drive();
    EXPECT_EQ(engine.time().timeScale(), 0) << "the pause menu opened";
    EXPECT_EQ(driver.input().throttle, 0);
    focusLost();
    EXPECT_EQ(engine.time().timeScale(), 0) << "an open menu stays open";
    run("expect get WorldCanvas/PauseMenu active == true");
}

TEST_F(WindowMenuKeys, AnOpenMenuTakesTheArrowsFromTheCar) {
    hold(SDL_SCANCODE_UP, true);
    EXPECT_GT(driver.input().throttle, 0) << "no menu open: the arrow drives";
    EXPECT_EQ(focus(), "none");
    hold(SDL_SCANCODE_UP, false);

    tap(SDL_SCANCODE_ESCAPE);
    hold(SDL_SCANCODE_UP, true);
    EXPECT_EQ(driver.input().throttle, 0) << "the pause menu has the arrow";
    EXPECT_EQ(focus(), "ContinueButton");
}

}  // namespace
