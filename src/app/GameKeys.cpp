#include "app/GameKeys.h"

#include <optional>
#include <string>

#include <SDL.h>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "app/window/DriverControls.h"
#include "platform/character/Joystick.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/KeyShortcut.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/MenuNavigator.h"

namespace app {
namespace {

// A text field's editing keys stay where they are: they are typing, not bindings.
std::optional<platform::InputField::Key> editKey(SDL_Scancode k) {
    using Key = platform::InputField::Key;
    switch (k) {
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Submit;
        default: return std::nullopt;
    }
}

using Nav = platform::MenuNavigator;
using MenuKey = Nav::Key;

// The menu key bound to this key now, the first in the table's order.
std::optional<MenuKey> menuKey(const platform::PrefsStore& prefs, const SDL_Keysym& k) {
    for (const Nav::KeyBindingOf& m : Nav::kKeyBindings) {
        if (!m.binding.has(prefs, k.scancode)) continue;
        if (m.key == MenuKey::Next && (k.mod & KMOD_SHIFT)) return MenuKey::Previous;
        return m.key;
    }
    return std::nullopt;
}

// The event the window would get for the key the keyboard labels `name` ("W", "Escape", "Space",
// "Shift+Tab").
SDL_Event keyEvent(std::string_view name, bool down) {
    constexpr std::string_view kShift = "Shift+";
    const bool shift = name.size() > kShift.size() && name.substr(0, kShift.size()) == kShift;
    if (shift) name.remove_prefix(kShift.size());
    const std::string n(name);
    const SDL_Scancode scancode = SDL_GetScancodeFromName(n.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) throw ConsoleError("unknown key '" + n + "'");
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromName(n.c_str());
    if (shift) e.key.keysym.mod = KMOD_LSHIFT;
    return e;
}

}  // namespace

bool GameKeys::key(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) engine_.inputStyle().keysUsed();
    if (platform::Scene* scene = engine_.scenes().running()) {
        const SDL_Scancode code = e.key.keysym.scancode;
        if (e.type == SDL_KEYUP) {
            if (platform::KeyShortcut::release(*scene, code)) return true;
        } else {
            if (!e.key.repeat && scene->system<platform::KeyCapture>().take(code)) return true;
            platform::EventSystem& events = scene->system<platform::EventSystem>();
            if (events.focusedField()) {
                // Typing goes to the field, not to shortcuts or the car; the menu keys that edit
                // nothing (Esc, Tab, Up, Down) leave the field.
                if (auto k = editKey(code)) events.editKey(*k);
                else if (auto m = menuKey(engine_.prefs(), e.key.keysym))
                    scene->system<platform::MenuNavigator>().handle(*m);
                return true;
            }
            // An open menu has the arrows, Tab, Enter and Esc; a held Esc backs out only once.
            if (auto k = menuKey(engine_.prefs(), e.key.keysym); k && (*k != MenuKey::Back || !e.key.repeat))
                if (scene->system<platform::MenuNavigator>().handle(*k)) return true;
            if (!e.key.repeat && platform::KeyShortcut::press(*scene, code)) return true;
        }
    }
    return driver_.handle(e);
}

bool GameKeys::drive() {
    platform::Scene* scene = engine_.scenes().running();
    if (!scene || engine_.watch().watching()) return false;
    if (platform::Joystick::holdSticks(*scene, driver_.moveStick(), driver_.lookStick())) {
        // Forgotten, so keys still held on getting back in press the pedals afresh.
        desktop_ = {};
        driver_.takeGearUp();
        driver_.takeGearDown();
        return false;
    }
    platform::carkit::CarInput in = driver_.input();
    int steeringKeys = driver_.steeringKeys();
    // An open menu has the arrows, the pad's A and stick; the car keeps its pedals.
    const bool menuInput = in.steer != 0 || in.handbrake != 0 || steeringKeys != 0;
    if (menuInput && scene->system<platform::MenuNavigator>().menuOpen()) {
        in.steer = in.handbrake = 0;
        steeringKeys = 0;
    }
    desktop_.update(*scene, in, steeringKeys);
    if (driver_.takeGearUp()) platform::carkit::DesktopControls::pressDrive(*scene);
    if (driver_.takeGearDown()) platform::carkit::DesktopControls::pressReverse(*scene);
    return true;
}

void GameKeys::registerCommand(ConsoleRegistry& registry) {
    // key NAME: pressed and let go; key NAME down|up: one half of that, held across frames.
    registry.addCommand("key", "key NAME [down|up]", [this](ConsoleContext& c, const ConsoleArgs& a) {
        a.requireCount(1, 2);
        if (a.size() == 2 && a[1] != "down" && a[1] != "up") a.usageError();
        const bool tap = a.size() == 1;
        c.scene();  // a key needs a running scene to reach
        const SDL_Event down = keyEvent(a[0], true);
        if (tap || a[1] == "down") {
            const bool taken = key(down);
            if (tap && !taken)
                throw ConsoleError("nothing in '" + c.scene().name() + "' takes the key " + std::string(a[0]));
        }
        if (tap || a[1] == "up") key(keyEvent(a[0], false));
        // What the window does before the next frame.
        drive();
    });
}

}  // namespace app
