#include "platform/input/KeyShortcut.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/PointerOnly.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

using Key = MenuNavigator::Key;

// A level list of three in a row over a second row of two, level 2 behind a padlock, a BACK
// button on Esc, and a dashboard of touch controls.
struct Levels {
    SceneObject *level1 = nullptr, *level2 = nullptr, *level3 = nullptr, *lower1 = nullptr, *lower2 = nullptr;
    SceneObject *back = nullptr, *dashboard = nullptr;
    uitest::Panel* panel = nullptr;
};

class MenuNavigation : public uitest::UiFixture {
protected:
    Levels build() {
        Levels f;
        load([&](Scene& s) {
            SceneObject& ui = canvas(s, "UI");
            f.panel = &ui.add<uitest::Panel>();
            auto button = [&](const char* name, glm::vec2 at, const char* operation) {
                SceneObject& o = element(ui, name, at, {200, 200});
                o.add<Image>();
                o.add<Button>().bindings().bindOperation(PointerEventType::Click, *f.panel, operation);
                return &o;
            };
            f.level1 = button("Level1", {100, 100}, "Open");
            f.level2 = button("Level2", {400, 100}, "Close");
            f.level3 = button("Level3", {700, 100}, "Open");
            f.lower1 = button("Lower1", {100, 400}, "Open");
            f.lower2 = button("Lower2", {700, 400}, "Open");
            // The padlock is drawn over level 2 and takes its presses.
            element(ui, "Padlock", {400, 100}, {200, 200}).add<Image>();
            f.back = button("Back", {100, 1000}, "Close");
            f.back->add<KeyShortcut>(MenuNavigator::bindingOf(MenuNavigator::Key::Back));
            f.dashboard = &element(ui, "Dashboard", {0, 0}, {2560, 1440});
            f.dashboard->add<PointerOnly>();
            SceneObject& gas = element(*f.dashboard, "Gas", {2200, 1100}, {200, 300});
            gas.add<Image>();
            gas.add<Button>();
        });
        return f;
    }
    MenuNavigator& nav() { return engine.scenes().running()->system<MenuNavigator>(); }
};

TEST_F(MenuNavigation, KeysMoveTheFocusToTheNearestElementThatWaySkippingCoveredOnes) {
    const Levels f = build();
    EXPECT_EQ(nav().focused(), nullptr);
    EXPECT_TRUE(nav().handle(Key::Right));  // the first key only shows the focus
    EXPECT_EQ(nav().focused(), f.level1);

    struct Step {
        Key key;
        SceneObject* to;
        const char* what;
    };
    // clang-format off
    const Step steps[] = {
        {Key::Right, f.level3, "past the padlocked level"},
        {Key::Right, f.level3, "at the edge the focus stays"},
        {Key::Down, f.lower2, "straight down"},
        {Key::Left, f.lower1, "left along the row"},
        {Key::Down, f.back, "down to BACK"},
        {Key::Next, f.level1, "Tab wraps round in drawing order"},
        {Key::Previous, f.back, "Shift+Tab back"},
    };
    // clang-format on
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_TRUE(nav().handle(s.key));
        EXPECT_EQ(nav().focused(), s.to);
    }
    for (SceneObject* o : nav().candidates()) EXPECT_NE(o, f.level2) << "covered";
    for (SceneObject* o : nav().candidates()) EXPECT_NE(o->parent(), f.dashboard) << "pointer-only";
}

// Enter is a click at the focused element's centre: the padlock over a locked level takes it, so
// nothing is chosen even with the focus put on the level itself.
TEST_F(MenuNavigation, PressClicksAtTheCentreSoAPadlockKeepsALockedLevelFromBeingChosen) {
    const Levels f = build();
    nav().focus(*f.level3);
    EXPECT_TRUE(nav().handle(Key::Press));
    EXPECT_EQ(f.panel->calls, std::vector<std::string>{"Open"});
    nav().focus(*f.level2);
    EXPECT_TRUE(nav().handle(Key::Press));
    EXPECT_EQ(f.panel->calls, std::vector<std::string>{"Open"});
    // A press with no focus shown only shows it.
    nav().hideFocus();
    EXPECT_TRUE(nav().handle(Key::Press));
    EXPECT_EQ(f.panel->calls.size(), 1u);
    EXPECT_EQ(nav().focused(), f.level1);
}

TEST_F(MenuNavigation, BackFiresEscAndOnlyOpenMenusTakeTheKeys) {
    const Levels f = build();
    EXPECT_TRUE(nav().handle(Key::Back));
    EXPECT_EQ(f.panel->calls, std::vector<std::string>{"Close"});

    // With only the dashboard showing, no menu is open: the keys stay with the car.
    for (SceneObject* o : {f.level1, f.level2, f.level3, f.lower1, f.lower2, f.back}) o->setActive(false);
    EXPECT_FALSE(nav().menuOpen());
    EXPECT_FALSE(nav().handle(Key::Up));
    EXPECT_FALSE(nav().handle(Key::Press));
    EXPECT_FALSE(nav().handle(Key::Back));
    EXPECT_EQ(nav().focused(), nullptr);
}

// Esc presses the way back drawn on top that a finger could reach: one later in scene order but
// covered by a dialogue's shade, or slid off the screen, is passed over.
TEST_F(MenuNavigation, BackPassesOverAWayBackThatIsCoveredOrOffTheScreen) {
    const Levels f = build();
    SceneObject& ui = *f.back->parent();
    for (auto [name, at] :
         {std::pair{"CoveredBack", glm::vec2(1500, 1000)}, std::pair{"AwayBack", glm::vec2(5000, 1000)}}) {
        SceneObject& o = element(ui, name, at, {200, 200});
        o.add<Image>();
        o.add<Button>().bindings().bindOperation(PointerEventType::Click, *f.panel, "Open");
        o.add<KeyShortcut>(MenuNavigator::bindingOf(MenuNavigator::Key::Back));
    }
    element(ui, "Shade", {1400, 900}, {400, 400}).add<Image>();
    EXPECT_TRUE(nav().handle(Key::Back));
    EXPECT_EQ(f.panel->calls, std::vector<std::string>{"Close"});
}

// When the focused element's menu closes, the focus moves to the menu on top and comes back once
// that closes again.
TEST_F(MenuNavigation, TheFocusFollowsAMenuThatOpensAndReturnsWhenItCloses) {
    SceneObject *open = nullptr, *dialogue = nullptr, *yes = nullptr, *list = nullptr;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        list = &element(ui, "List", {0, 0}, {2560, 1440});
        element(*list, "First", {100, 100}, {200, 200}).add<Button>();
        open = &element(*list, "Open", {400, 100}, {200, 200});
        open->add<Button>();
        dialogue = &element(ui, "Dialogue", {1000, 500}, {800, 400});
        dialogue->add<Image>();
        element(*dialogue, "No", {50, 50}, {200, 100}).add<Button>();
        yes = &element(*dialogue, "Yes", {500, 50}, {200, 100});
        yes->add<Button>();
        dialogue->setActive(false);
    });
    nav().focus(*open);
    list->setActive(false);
    dialogue->setActive(true);
    frames(1);
    EXPECT_EQ(nav().focused(), dialogue->child("No"));
    nav().handle(Key::Right);
    EXPECT_EQ(nav().focused(), yes);
    dialogue->setActive(false);
    list->setActive(true);
    frames(1);
    EXPECT_EQ(nav().focused(), open);
}

}  // namespace
