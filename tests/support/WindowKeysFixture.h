#pragma once
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "app/GameKeys.h"
#include "app/console/Console.h"
#include "app/window/ConsoleOverlay.h"
#include "app/window/DriverControls.h"
#include "app/window/WindowInput.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace testsupport {

// The real world scene in free drive, its control scheme chosen, with the window's input path in
// front of it: events go in as SDL sends them, through WindowInput to GameKeys and the driver.
class WindowKeysFixture : public EngineFixture {
protected:
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        for (const char* line : {"prefs clear", "prefs set StartGO int 1", "prefs set KontrollerFirst int 1",
                                 "load OyunYedek", "frames 2"})
            run(line);
    }
    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    // A key going down or up at its place on the keyboard, then what the window does before a frame.
    void hold(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        input.handle(e, 1, 1280, 720);
        keys.drive();
    }
    void tap(SDL_Scancode code) {
        hold(code, true);
        hold(code, false);
    }
    void pad(Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        input.handle(e, 1, 1280, 720);
    }

    app::Console console{engine};
    app::ConsoleOverlay overlay{console};
    app::DriverControls driver{false};
    app::GameKeys keys{engine, driver};
    app::WindowInput input{engine, overlay, driver, keys};
};

}  // namespace testsupport
