#include "app/console/UiCommands.h"

#include <optional>
#include <span>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/UiRect.h"

namespace app {
namespace {

using Args = const ConsoleArgs&;

platform::EventSystem& events(ConsoleContext& c) { return c.scene().system<platform::EventSystem>(); }

// An element a player can reach: active, and clickable if it is a button.
platform::SceneObject& reachable(platform::SceneObject& element) {
    if (!element.activeInHierarchy()) throw ConsoleError("'" + element.path() + "' is not active");
    if (const auto* button = element.get<platform::Button>(); button && !button->clickable())
        throw ConsoleError("'" + element.path() + "' is a button that is not clickable");
    return element;
}

// Where the pointer goes to press an element; a player's pointer never leaves the screen, so an
// element slid out of view cannot be pressed.
glm::vec2 centre(ConsoleContext& c, const platform::SceneObject& element) {
    const std::optional<glm::vec2> at = platform::EventSystem::screenCentre(element);
    if (!at) throw ConsoleError("'" + element.path() + "' is no UI element (it has no rectangle)");
    const platform::System& screen = c.engine().system();
    const platform::UiRect whole{0, 0, static_cast<float>(screen.screenWidth()), static_cast<float>(screen.screenHeight())};
    if (!whole.contains(*at)) throw ConsoleError("'" + element.path() + "' is off screen");
    return *at;
}

// The centre of the reachable element at args[0], for the pointer commands.
glm::vec2 target(ConsoleContext& c, Args a) { return centre(c, reachable(c.object(a[0]))); }

void click(ConsoleContext& c, Args a) {
    a.requireCount(1);
    platform::SceneObject* button = events(c).findClickable(a[0]);
    if (!button) throw ConsoleError("no active, clickable button is bound to " + std::string(a[0]));
    events(c).tapAt(centre(c, *button));
}

void drag(ConsoleContext& c, Args a) {
    a.requireCount(3);
    const glm::vec2 from = target(c, a);
    events(c).dragAlong(from, {a.number(1), a.number(2)});
}

void type(ConsoleContext& c, Args a) {
    if (a.size() == 0) a.usageError();
    platform::SceneObject& element = reachable(c.object(a[0]));
    auto* field = element.get<platform::InputField>();
    if (!field) throw ConsoleError("'" + element.path() + "' has no input field");
    field->setText(a.rest(1));
}

using MenuKey = platform::MenuNavigator::Key;

// The keys and pad buttons the window gives an open menu, by the names `key` and `pad` take.
std::optional<MenuKey> menuKeyNamed(std::string_view name, bool pad) {
    static constexpr std::pair<std::string_view, MenuKey> kKeys[] = {
        {"Up", MenuKey::Up},     {"Down", MenuKey::Down},          {"Left", MenuKey::Left},
        {"Right", MenuKey::Right}, {"Tab", MenuKey::Next},         {"Shift+Tab", MenuKey::Previous},
        {"Return", MenuKey::Press}, {"Escape", MenuKey::Back},
    };
    static constexpr std::pair<std::string_view, MenuKey> kPad[] = {
        {"dpup", MenuKey::Up},    {"dpdown", MenuKey::Down}, {"dpleft", MenuKey::Left},
        {"dpright", MenuKey::Right}, {"a", MenuKey::Press},  {"b", MenuKey::Back},
    };
    using Names = std::span<const std::pair<std::string_view, MenuKey>>;
    for (const auto& [n, k] : pad ? Names(kPad) : Names(kKeys))
        if (n == name) return k;
    return std::nullopt;
}

// A key or pad button pressed and let go as the window passes them on: an open menu takes its
// keys first (Esc and B fire the way back), then the shortcuts; an error when nothing takes it.
void shortcut(ConsoleContext& c, Args a, bool pad) {
    a.requireCount(1);
    platform::Scene& scene = c.scene();
    if (const std::optional<MenuKey> k = menuKeyNamed(a[0], pad))
        if (scene.system<platform::MenuNavigator>().handle(*k)) {
            if (*k == MenuKey::Back) platform::KeyShortcut::release(scene, "Escape");
            return;
        }
    const bool fired = pad ? platform::KeyShortcut::pressPad(scene, a[0]) : platform::KeyShortcut::press(scene, a[0]);
    if (!fired) throw ConsoleError("no open menu or active shortcut takes " + std::string(a[0]));
    if (pad) platform::KeyShortcut::releasePad(scene, a[0]);
    else platform::KeyShortcut::release(scene, a[0]);
}

}  // namespace

void registerUiCommands(ConsoleRegistry& r) {
    r.addCommand("press", "press PATH", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        events(c).tapAt(target(c, a));
    });
    r.addCommand("click", "click Script.Operation", click);
    r.addCommand("down", "down PATH", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        events(c).pressAt(target(c, a));
    });
    r.addCommand("up", "up PATH", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        events(c).releaseAt(target(c, a));
    });
    r.addCommand("drag", "drag PATH X Y", drag);
    r.addCommand("type", "type PATH TEXT", type);
    r.addCommand("key", "key NAME", [](ConsoleContext& c, Args a) { shortcut(c, a, false); });
    r.addCommand("pad", "pad BUTTON", [](ConsoleContext& c, Args a) { shortcut(c, a, true); });
    r.addCommand("focus", "focus", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        const platform::SceneObject* f = c.scene().system<platform::MenuNavigator>().focused();
        c.print(f ? f->path() : "none");
    });
}

}  // namespace app
