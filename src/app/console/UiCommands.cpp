#include "app/console/UiCommands.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"

namespace app {
namespace {

using Args = const ConsoleArgs&;

platform::EventSystem& events(ConsoleContext& c) { return c.scene().system<platform::EventSystem>(); }

// The events of a command that presses as a player's pointer would: the touch controls show for
// it, as they do for a click in the window.
platform::EventSystem& pointer(ConsoleContext& c) {
    platform::EventSystem& e = events(c);
    c.engine().inputStyle().pointerUsed();
    return e;
}

// An element a player can reach: active, and clickable if it is a button.
platform::SceneObject& reachable(platform::SceneObject& element) {
    if (!element.activeInHierarchy()) throw ConsoleError("'" + element.path() + "' is not active");
    if (const auto* button = element.get<platform::Button>(); button && !button->clickable())
        throw ConsoleError("'" + element.path() + "' is a button that is not clickable");
    return element;
}

// Where the pointer goes to press an element; a player's pointer never leaves the screen, so an
// element slid out of view cannot be pressed. One on a scroll view is first scrolled into view,
// as a player would.
glm::vec2 centre(ConsoleContext& c, const platform::SceneObject& element) {
    if (platform::ScrollView* view = platform::ScrollView::around(element)) view->reveal(element);
    const std::optional<glm::vec2> at = platform::EventSystem::screenCentre(element);
    if (!at) throw ConsoleError("'" + element.path() + "' is no UI element (it has no rectangle)");
    const platform::System& screen = c.engine().system();
    const platform::UiRect whole{0, 0, static_cast<float>(screen.screenWidth()),
                                 static_cast<float>(screen.screenHeight())};
    if (!whole.contains(*at)) throw ConsoleError("'" + element.path() + "' is off screen");
    return *at;
}

// The centre of the reachable element at args[0], for the pointer commands.
glm::vec2 target(ConsoleContext& c, Args a) { return centre(c, reachable(c.object(a[0]))); }

void click(ConsoleContext& c, Args a) {
    a.requireCount(1);
    platform::SceneObject* button = events(c).findClickable(a[0]);
    if (!button) throw ConsoleError("no active, clickable button is bound to " + std::string(a[0]));
    pointer(c).tapAt(centre(c, *button));
}

void drag(ConsoleContext& c, Args a) {
    a.requireCount(3);
    const glm::vec2 from = target(c, a);
    pointer(c).dragAlong(from, {a.number(1), a.number(2)});
}

void type(ConsoleContext& c, Args a) {
    if (a.size() == 0) a.usageError();
    platform::SceneObject& element = reachable(c.object(a[0]));
    auto* field = element.get<platform::InputField>();
    if (!field) throw ConsoleError("'" + element.path() + "' has no input field");
    field->setText(a.rest(1));
}

// Characters typed on the keyboard, as the window's text input brings them: into the field being
// edited, at its caret. (`type` sets a field's whole text instead.)
void typeKeys(ConsoleContext& c, Args a) {
    if (a.size() == 0) a.usageError();
    platform::EventSystem& e = events(c);
    if (!e.focusedField()) throw ConsoleError("no input field is being edited, so the text goes nowhere");
    e.textInput(a.rest(0));
}

// An input method's composition, as the window brings it: shown at the caret of the field being
// edited, its cursor at the end unless given; without a text the composition ends.
void compose(ConsoleContext& c, Args a) {
    a.requireCount(0, 2);
    platform::EventSystem& e = events(c);
    if (!e.focusedField()) throw ConsoleError("no input field is being edited, so the composition goes nowhere");
    e.compose(a.size() > 0 ? a[0] : "", a.size() > 1 ? a.integer(1) : -1);
}

// Presses held across commands by `hold`, each on a pointer of its own so a joystick and a pedal
// can be held at once, by the element's path.
class HeldPresses {
public:
    void hold(ConsoleContext& c, Args a) {
        a.requireCount(3);
        const std::string path = c.object(a[0]).path();
        if (held_.contains(path)) throw ConsoleError("'" + path + "' is held already: release it first");
        const glm::vec2 from = target(c, a);
        const glm::vec2 to{a.number(1), a.number(2)};
        const int id = nextPointer_--;
        held_[path] = {id, to};
        platform::EventSystem& e = pointer(c);
        e.pointerDown(id, from);
        // In steps, as a finger moves, so the drag begins before it arrives.
        for (int i = 1; i <= kSteps; ++i) e.pointerMove(id, from + (to - from) * (static_cast<float>(i) / kSteps));
    }
    void release(ConsoleContext& c, Args a) {
        a.requireCount(1);
        const std::string path = c.object(a[0]).path();
        const auto it = held_.find(path);
        if (it == held_.end()) throw ConsoleError("'" + path + "' is not held");
        const Press p = it->second;
        held_.erase(it);
        events(c).pointerUp(p.pointer, p.at);
    }

private:
    static constexpr int kSteps = 4;
    struct Press {
        int pointer;
        glm::vec2 at;
    };
    std::map<std::string, Press> held_;
    int nextPointer_ = platform::EventSystem::kConsolePointer - 1;  // below every real pointer id
};

using MenuKey = platform::MenuNavigator::Key;

// The pad buttons the window gives an open menu, by the names `pad` takes.
std::optional<MenuKey> menuButtonNamed(std::string_view name) {
    // clang-format off
    static constexpr std::pair<std::string_view, MenuKey> kPad[] = {
        {"dpup", MenuKey::Up},    {"dpdown", MenuKey::Down}, {"dpleft", MenuKey::Left},
        {"dpright", MenuKey::Right}, {"a", MenuKey::Press},  {"b", MenuKey::Back},
    };
    // clang-format on
    for (const auto& [n, k] : kPad)
        if (n == name) return k;
    return std::nullopt;
}

// A pad button pressed and let go as the window passes it on: the KEYS panel waiting for a press
// takes every button, then an open menu takes its buttons (B fires the way back), then the
// shortcuts; an error when nothing takes it. (Keys go through the game's whole key path: see
// GameKeys.)
void padButton(ConsoleContext& c, Args a) {
    a.requireCount(1);
    platform::Scene& scene = c.scene();
    c.engine().inputStyle().keysUsed();
    if (scene.system<platform::KeyCapture>().takePad(a[0])) return;
    if (const std::optional<MenuKey> k = menuButtonNamed(a[0]))
        if (scene.system<platform::MenuNavigator>().handle(*k)) return;
    if (!platform::KeyShortcut::pressPad(scene, a[0]))
        throw ConsoleError("no open menu or active shortcut takes " + std::string(a[0]));
    platform::KeyShortcut::releasePad(scene, a[0]);
}

}  // namespace

void registerUiCommands(ConsoleRegistry& r) {
    auto held = std::make_shared<HeldPresses>();
    r.addCommand("hold", "hold PATH X Y", [held](ConsoleContext& c, Args a) { held->hold(c, a); });
    r.addCommand("release", "release PATH", [held](ConsoleContext& c, Args a) { held->release(c, a); });
    r.addCommand("press", "press PATH", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        pointer(c).tapAt(target(c, a));
    });
    r.addCommand("click", "click Script.Operation", click);
    r.addCommand("down", "down PATH", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        pointer(c).pressAt(target(c, a));
    });
    r.addCommand("up", "up PATH", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        events(c).releaseAt(target(c, a));
    });
    r.addCommand("drag", "drag PATH X Y", drag);
    r.addCommand("type", "type PATH TEXT", type);
    r.addCommand("text", "text TEXT", typeKeys);
    r.addCommand("compose", "compose [TEXT [CURSOR]]", compose);
    r.addCommand("pad", "pad BUTTON", padButton);
    r.addCommand("focus", "focus", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        const platform::SceneObject* f = c.scene().system<platform::MenuNavigator>().focused();
        c.print(f ? f->path() : "none");
    });
}

}  // namespace app
