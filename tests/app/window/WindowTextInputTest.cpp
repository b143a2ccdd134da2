// The window's text input: SDL's runs only while a field is edited or the console is open, so an
// input method never eats the game's keys; its compositions, short and long, reach the field
// being edited and never the console.
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "support/WindowKeysFixture.h"

namespace {

// The window's input path in front of the sandbox, whose plate field is all that is needed.
class WindowTextInput : public testsupport::WindowKeysFixture {
protected:
    void SetUp() override {
        scenes::registerSandbox(engine.scenes());
        run("load Sandbox");
        SDL_StartTextInput();  // as SDL starts its video
    }
    void send(const SDL_Event& e) { input.handle(e, 1, 1280, 720); }
    void compose(const char* text, Sint32 cursor) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, text, sizeof e.edit.text);
        e.edit.start = cursor;
        send(e);
    }
    void commit(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        send(e);
    }
    std::string shown() { return plate().textComponent.get()->text(); }
    platform::InputField& plate() { return *engine.scenes().running()->find("UI/Plate")->get<platform::InputField>(); }
    bool textInput() {
        input.followTextInput(1);
        return SDL_IsTextInputActive();
    }
};

TEST_F(WindowTextInput, RunsWhileAFieldIsEditedAndBringsItsCompositions) {
    EXPECT_FALSE(textInput());
    run("press UI/Plate");
    EXPECT_TRUE(textInput());
    compose("ş", 1);
    EXPECT_EQ(shown(), "ş");
    // Too long for the short event: SDL sends a copy the receiver frees (the sanitizer build
    // would report it lost).
    const std::string longer = "çok uzun bir yazı, otuz iki baytı aşan";
    SDL_Event e{};
    e.type = SDL_TEXTEDITING_EXT;
    e.editExt.text = SDL_strdup(longer.c_str());
    e.editExt.start = 3;
    send(e);
    EXPECT_EQ(shown(), longer);
    EXPECT_EQ(plate().compositionCursor(), 4u);  // ç o k: four bytes
    commit("şu");
    EXPECT_EQ(plate().text(), "şu");

    // The open console takes the typing: it keeps text input on, and no composition reaches the
    // field under it.
    tap(SDL_SCANCODE_GRAVE);
    EXPECT_TRUE(textInput());
    compose("x", 1);
    EXPECT_EQ(shown(), "şu");
    tap(SDL_SCANCODE_GRAVE);

    compose("ğ", 1);
    tap(SDL_SCANCODE_ESCAPE);  // the editing ends, and what was being composed goes
    EXPECT_EQ(shown(), "şu");
    EXPECT_FALSE(textInput());
    EXPECT_EQ(plate().text(), "şu");
}

}  // namespace
