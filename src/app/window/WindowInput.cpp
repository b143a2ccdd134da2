#include "app/window/WindowInput.h"

#include <cmath>

#include <SDL.h>

#include "app/GameKeys.h"
#include "app/window/ConsoleOverlay.h"
#include "app/window/DriverControls.h"
#include "core/KeyTables.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/KeyShortcut.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

constexpr int kMousePointer = 0;

// The open console's editing keys, by place like every other key.
std::optional<ConsoleOverlay::Key> consoleKey(SDL_Scancode k) {
    using Key = ConsoleOverlay::Key;
    switch (k) {
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

using MenuKey = platform::MenuNavigator::Key;

std::optional<MenuKey> padKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return MenuKey::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return MenuKey::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return MenuKey::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return MenuKey::Right;
        case SDL_CONTROLLER_BUTTON_A: return MenuKey::Press;
        case SDL_CONTROLLER_BUTTON_B: return MenuKey::Back;
        default: return std::nullopt;
    }
}

// How far a stick must lean to count as one press of a direction, and come back to count again.
constexpr Sint16 kStickPress = 20000;
constexpr Sint16 kStickRest = 8000;

}  // namespace

WindowInput::WindowInput(platform::Engine& engine, ConsoleOverlay& console, DriverControls& driver, GameKeys& keys)
    : engine_(engine), console_(console), driver_(driver), keys_(keys) {
    // A long composition in one event, with its cursor, instead of in pieces.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

void WindowInput::focusLost(platform::Scene* scene) {
    letGoOfKeys();
    // A run left behind another window waits in its pause menu, as if the player had paused it;
    // any menu or prompt already open keeps the game where it is, and a run watched again plays
    // as recorded.
    if (!scene || engine_.watch().watching() || scene->system<platform::MenuNavigator>().menuOpen()) return;
    if (!platform::KeyShortcut::pressAction(*scene, core::controls::kPause))
        platform::KeyShortcut::pressAction(*scene, core::controls::kWalkPause);
}

WindowInput::Outcome WindowInput::handle(const SDL_Event& e, float pixelRatio, int width, int height) {
    Outcome out;
    platform::Scene* scene = engine_.scenes().running();
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost(scene);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e, out); break;
        case SDL_TEXTINPUT:
            // The console key's own character, whatever key it is bound to.
            if (swallowConsoleKey_) {
                swallowConsoleKey_ = false;
                break;
            }
            if (console_.isOpen()) console_.type(e.text.text);
            else if (scene) scene->system<platform::EventSystem>().textInput(e.text.text);
            break;
        case SDL_TEXTEDITING: compose(scene, e.edit.text, e.edit.start); break;
        case SDL_TEXTEDITING_EXT:
            compose(scene, e.editExt.text, e.editExt.start);
            SDL_free(e.editExt.text);  // SDL's copy of a long composition is the receiver's to free
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            engine_.inputStyle().keysUsed();
            // An open menu takes the d-pad, A and B; else a pad button bound to an on-screen button
            // presses that; the rest drive the car.
            if (padButton(e)) break;
            if (!scene || console_.isOpen() ||
                !platform::KeyShortcut::pressPad(*scene, DriverControls::padButtonName(e)))
                driver_.handle(e);
            break;
        case SDL_CONTROLLERBUTTONUP:
            // The end of a held button's press (the jump); other releases are the driver's.
            if (!scene || !platform::KeyShortcut::releasePad(*scene, DriverControls::padButtonName(e)))
                driver_.handle(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: pointer(e, pixelRatio, width, height); break;
        case SDL_MOUSEWHEEL:
            if (scene && !console_.isOpen()) {
                platform::EventSystem& events = scene->system<platform::EventSystem>();
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                glm::vec2 notches = glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip;
                // Shift turns a wheel that only goes up and down into a sideways one.
                if ((SDL_GetModState() & KMOD_SHIFT) != 0) notches = {-notches.y, notches.x};
                events.wheel(events.lastPointerPosition(), notches);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // A stick or trigger out of its rest, not a resting one's drift.
            if (e.caxis.value >= kStickRest || e.caxis.value <= -kStickRest) engine_.inputStyle().keysUsed();
            stick(e.caxis.axis, e.caxis.value);
            driver_.handle(e);
            break;
        default: driver_.handle(e); break;
    }
    return out;
}

// True when the key was used up here and must not reach the driving controls.
bool WindowInput::key(const SDL_Event& e, Outcome& out) {
    const SDL_Scancode code = e.key.keysym.scancode;
    const bool down = e.type == SDL_KEYDOWN;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    // A key with no character of its own opened the console: the next key's character is typed.
    if (down) swallowConsoleKey_ = false;
    // A player choosing a new key may choose one of these too.
    platform::Scene* scene = engine_.scenes().running();
    if (!console_.isOpen() && scene && scene->system<platform::KeyCapture>().waiting()) return keys_.key(e);
    const platform::PrefsStore& prefs = engine_.prefs();
    if (core::controls::kFullScreen.has(prefs, code) ||
        ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && alt)) {
        if (down && !e.key.repeat) out.toggleFullScreen = true;
        return true;
    }
    if (core::controls::kConsole.has(prefs, code)) {
        if (down && !e.key.repeat) {
            console_.toggle();
            swallowConsoleKey_ = true;
            letGoOfKeys();
        }
        return true;
    }
    if (console_.isOpen()) {
        if (down)
            if (auto k = consoleKey(code)) console_.key(*k);
        return true;
    }
    return keys_.key(e);
}

void WindowInput::compose(platform::Scene* scene, const char* text, Sint32 cursor) {
    if (scene && !console_.isOpen()) scene->system<platform::EventSystem>().compose(text, cursor);
}

void WindowInput::followTextInput(float pixelRatio) {
    platform::Scene* scene = engine_.scenes().running();
    platform::InputField* field =
        scene && !console_.isOpen() ? scene->system<platform::EventSystem>().focusedField() : nullptr;
    // Another field (or the console) gets a fresh input method: what it was composing for the
    // last one is never committed into the next.
    if (field != editing_.get() && SDL_IsTextInputActive()) SDL_StopTextInput();
    editing_ = field;
    const bool wanted = field || console_.isOpen();
    const bool running = SDL_IsTextInputActive();
    if (wanted && !running) {
        SDL_StartTextInput();
        inputRect_.reset();  // placed afresh for the new start
    }
    if (!wanted && running) SDL_StopTextInput();
    const platform::RectTransform* rt = field ? field->object().get<platform::RectTransform>() : nullptr;
    if (!rt) return;
    const platform::UiRect r = rt->screenRect();
    const auto units = [&](float pixels) { return static_cast<int>(std::lround(pixels / pixelRatio)); };
    const SDL_Rect place{units(r.x), units(r.y), units(r.width), units(r.height)};
    // Placing it costs the input method a message: only when it moves.
    if (inputRect_ && SDL_RectEquals(&*inputRect_, &place)) return;
    inputRect_ = place;
    SDL_SetTextInputRect(&place);
}

void WindowInput::letGoOfKeys() {
    driver_.releaseAll();
    if (platform::Scene* scene = engine_.scenes().running()) platform::KeyShortcut::releaseAll(*scene);
}

bool WindowInput::padButton(const SDL_Event& e) {
    platform::Scene* scene = engine_.scenes().running();
    if (!scene || console_.isOpen()) return false;
    // The KEYS panel waiting for a key or a pad button has every button, the ones that give up too.
    if (scene->system<platform::KeyCapture>().takePad(DriverControls::padButtonName(e))) return true;
    const std::optional<MenuKey> k = padKey(e.cbutton.button);
    return k && scene->system<platform::MenuNavigator>().handle(*k);
}

// The left stick moves the focus one step each time it leans past kStickPress.
void WindowInput::stick(Uint8 axis, Sint16 value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    bool& leaning = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickLeansX_ : stickLeansY_;
    const int lean = value < 0 ? -static_cast<int>(value) : value;
    if (lean < kStickRest) leaning = false;
    if (leaning || lean < kStickPress) return;
    leaning = true;
    platform::Scene* scene = engine_.scenes().running();
    if (!scene || console_.isOpen()) return;
    const bool x = axis == SDL_CONTROLLER_AXIS_LEFTX;
    scene->system<platform::MenuNavigator>().handle(x ? (value < 0 ? MenuKey::Left : MenuKey::Right)
                                                      : (value < 0 ? MenuKey::Up : MenuKey::Down));
}

// The pointer is in use now: the menu focus hides and the touch controls show.
void WindowInput::pointerUsed(platform::Scene& scene) {
    scene.system<platform::MenuNavigator>().hideFocus();
    engine_.inputStyle().pointerUsed();
}

void WindowInput::pointer(const SDL_Event& e, float pixelRatio, int width, int height) {
    platform::Scene* scene = engine_.scenes().running();
    if (!scene) return;
    platform::EventSystem& events = scene->system<platform::EventSystem>();
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) {
        // Touch screens also send mouse events; the finger events below carry those.
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        if (e.type == SDL_MOUSEMOTION) {
            events.pointerMove(kMousePointer, glm::vec2(e.motion.x, e.motion.y) * pixelRatio);
            return;
        }
        if (e.button.button != SDL_BUTTON_LEFT) return;
        const glm::vec2 at = glm::vec2(e.button.x, e.button.y) * pixelRatio;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            pointerUsed(*scene);
            events.pointerDown(kMousePointer, at);
        } else {
            events.pointerUp(kMousePointer, at);
        }
        return;
    }
    const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
    const glm::vec2 at{e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height)};
    if (e.type == SDL_FINGERDOWN) {
        pointerUsed(*scene);
        events.pointerDown(id, at);
    } else if (e.type == SDL_FINGERUP) {
        events.pointerUp(id, at);
    } else events.pointerMove(id, at);
}

}  // namespace app
