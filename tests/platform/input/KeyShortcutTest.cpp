#include <gtest/gtest.h>

#include "platform/input/KeyShortcut.h"
#include "platform/input/Scancode.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "support/EngineFixture.h"

namespace {

using platform::KeyBinding;
using platform::PointerEventType;
namespace sc = platform::scancode;

// Pause and Back share Escape on purpose, so that they compete for one press. Siren's pad button
// and Right's key are both an x, to show that the two kinds of input are kept apart.
constexpr KeyBinding kPause{"test", "pause", {sc::kEscape}};
constexpr KeyBinding kBack{"test", "back", {sc::kEscape}};
constexpr KeyBinding kHelp{"test", "help", {sc::function(1), sc::letter('H')}};
constexpr KeyBinding kSiren{"test", "siren", {sc::digit(1)}, "x"};
constexpr KeyBinding kRight{"test", "right", {sc::letter('X')}};

class KeyShortcutTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> fired;

    platform::SceneObject& shortcut(platform::Scene& s, const std::string& name, const KeyBinding& key) {
        platform::SceneObject& o = s.create(name);
        o.add<platform::KeyShortcut>(key);
        auto& b = o.add<platform::EventBindings>();
        b.bindHandler(PointerEventType::Click, o.add<platform::Button>(), name,
                      [this, name] { fired.push_back(name); });
        return o;
    }
};

TEST_F(KeyShortcutTest, TheKeyClicksTheTopmostListeningElementOnly) {
    platform::Scene& s = load([this](platform::Scene& s) {
        shortcut(s, "Pause", kPause);
        shortcut(s, "Back", kBack);
        shortcut(s, "Help", kHelp);
    });
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::kEscape));
    EXPECT_EQ(fired, std::vector<std::string>{"Back"}) << "the last in scene order is on top";

    // The two Escape elements are silenced in different ways, one inactive and one unclickable, so
    // a single press covers both.
    s.findAny("Back")->setActive(false);
    s.findAny("Pause")->get<platform::Button>()->setClickable(false);
    fired.clear();
    EXPECT_FALSE(platform::KeyShortcut::press(s, sc::kEscape)) << "inactive and unclickable elements do not listen";
    EXPECT_TRUE(fired.empty());

    // Made clickable again so that only the disabled KeyShortcut can keep Pause from answering.
    s.findAny("Pause")->get<platform::Button>()->setClickable(true);
    s.findAny("Pause")->get<platform::KeyShortcut>()->setEnabled(false);
    EXPECT_FALSE(platform::KeyShortcut::press(s, sc::kEscape));
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::letter('H'))) << "either of an action's keys";
    EXPECT_EQ(fired, std::vector<std::string>{"Help"});
}

// The keys are read from the store at each press: a rebinding takes at once, and the old key
// is free again.
TEST_F(KeyShortcutTest, TheKeyIsTheOneBoundNow) {
    platform::Scene& s = load([this](platform::Scene& s) { shortcut(s, "Help", kHelp); });
    // Index 0 is F1's place in the binding, so F2 replaces it.
    kHelp.set(engine.prefs(), 0, sc::function(2));
    EXPECT_FALSE(platform::KeyShortcut::press(s, sc::function(1)));
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::function(2)));
    kHelp.reset(engine.prefs());
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::function(1)));
    // Two entries from three presses: F1 added nothing while F2 stood in its place.
    EXPECT_EQ(fired, (std::vector<std::string>{"Help", "Help"}));
    EXPECT_TRUE(platform::KeyShortcut::pressAction(s, kHelp)) << "by action, whatever its keys";
}

// A pad button is matched against the action's pad button bound now only, so "x" the key and
// "x" the pad button can press different things; an element with no pad button takes none.
TEST_F(KeyShortcutTest, APadButtonPressesTheElementThatNamesIt) {
    platform::Scene& s = load([this](platform::Scene& s) {
        shortcut(s, "Siren", kSiren);
        shortcut(s, "Right", kRight);
    });
    EXPECT_TRUE(platform::KeyShortcut::pressPad(s, "X"));
    EXPECT_EQ(fired, std::vector<std::string>{"Siren"});
    fired.clear();
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::letter('X')));
    EXPECT_EQ(fired, std::vector<std::string>{"Right"});
    EXPECT_FALSE(platform::KeyShortcut::pressPad(s, "y"));
    EXPECT_FALSE(platform::KeyShortcut::pressPad(s, "")) << "an unnamed button presses nothing";
    kSiren.setPad(engine.prefs(), "y");
    EXPECT_FALSE(platform::KeyShortcut::pressPad(s, "x")) << "rebound, the old button is free";
    EXPECT_TRUE(platform::KeyShortcut::pressPad(s, "y"));
}

// A key reaches its element only where a pointer could: a menu's backdrop drawn over the
// equipment bar takes the radio's key with the presses, except from a shortcut marked to work
// covered (the pause key); closing the menu gives the keys back.
class CoveredShortcut : public uitest::UiFixture {};

TEST_F(CoveredShortcut, ACoveredElementIsOutOfItsKeysReach) {
    std::vector<std::string> fired;
    platform::SceneObject* menu = nullptr;
    platform::Scene& s = load([&](platform::Scene& s) {
        platform::SceneObject& ui = canvas(s, "UI");
        auto button = [&](const char* name, glm::vec2 at, const KeyBinding& key) -> platform::KeyShortcut& {
            platform::SceneObject& o = element(ui, name, at, {200, 200});
            o.add<platform::Image>();
            auto& b = o.add<platform::Button>();
            b.bindings().bindHandler(PointerEventType::Click, b, name, [&fired, name] { fired.push_back(name); });
            return o.add<platform::KeyShortcut>(key);
        };
        button("Radio", {100, 100}, kHelp);
        button("Pause", {2200, 100}, kPause).worksWhenCovered = true;
        menu = &element(ui, "Menu", {0, 0}, {2560, 1440});
        menu->add<platform::Image>();  // the dimmed backdrop, a raycast target
        menu->setActive(false);
    });
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::letter('H')));
    menu->setActive(true);
    EXPECT_FALSE(platform::KeyShortcut::press(s, sc::letter('H'))) << "covered by the menu";
    EXPECT_FALSE(platform::KeyShortcut::pressAction(s, kHelp));
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::kEscape)) << "the pause key works over menus";
    menu->setActive(false);
    EXPECT_TRUE(platform::KeyShortcut::press(s, sc::letter('H')));
    EXPECT_EQ(fired, (std::vector<std::string>{"Radio", "Pause", "Radio"}));
}

}  // namespace
