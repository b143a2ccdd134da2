#include <gtest/gtest.h>

#include "platform/input/KeyShortcut.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "support/EngineFixture.h"

namespace {

using platform::PointerEventType;

class KeyShortcutTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> fired;

    platform::SceneObject& shortcut(platform::Scene& s, const std::string& name, const std::string& key) {
        platform::SceneObject& o = s.create(name);
        o.add<platform::KeyShortcut>(key);
        auto& b = o.add<platform::EventBindings>();
        b.bindHandler(PointerEventType::Click, o.add<platform::Button>(), name, [this, name] { fired.push_back(name); });
        return o;
    }
};

TEST_F(KeyShortcutTest, TheKeyClicksTheTopmostListeningElementOnly) {
    platform::Scene& s = load([this](platform::Scene& s) {
        shortcut(s, "Pause", "Escape");
        shortcut(s, "Back", "Escape");
        shortcut(s, "Help", "F1");
    });
    EXPECT_TRUE(platform::KeyShortcut::press(s, "escape"));
    EXPECT_EQ(fired, std::vector<std::string>{"Back"}) << "the last in scene order is on top";

    s.findAny("Back")->setActive(false);
    s.findAny("Pause")->get<platform::Button>()->setClickable(false);
    fired.clear();
    EXPECT_FALSE(platform::KeyShortcut::press(s, "Escape")) << "inactive and unclickable elements do not listen";
    EXPECT_TRUE(fired.empty());

    s.findAny("Pause")->get<platform::Button>()->setClickable(true);
    s.findAny("Pause")->get<platform::KeyShortcut>()->setEnabled(false);
    EXPECT_FALSE(platform::KeyShortcut::press(s, "Escape"));
    EXPECT_TRUE(platform::KeyShortcut::press(s, "F1"));
    EXPECT_EQ(fired, std::vector<std::string>{"Help"});
}

// A pad button is matched against padButton only, so "x" the key and "x" the pad button can
// press different things; an element with no pad button takes none.
TEST_F(KeyShortcutTest, APadButtonPressesTheElementThatNamesIt) {
    platform::Scene& s = load([this](platform::Scene& s) {
        shortcut(s, "Siren", "1").get<platform::KeyShortcut>()->padButton = "x";
        shortcut(s, "Right", "X");
    });
    EXPECT_TRUE(platform::KeyShortcut::pressPad(s, "X"));
    EXPECT_EQ(fired, std::vector<std::string>{"Siren"});
    fired.clear();
    EXPECT_TRUE(platform::KeyShortcut::press(s, "x"));
    EXPECT_EQ(fired, std::vector<std::string>{"Right"});
    EXPECT_FALSE(platform::KeyShortcut::pressPad(s, "y"));
    EXPECT_FALSE(platform::KeyShortcut::pressPad(s, "")) << "an unnamed button presses nothing";
}

}  // namespace
