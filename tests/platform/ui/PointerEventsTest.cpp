/*
 * Drives the UI event system with simulated pointers and checks which element hears what, and in
 * which order. Each test builds a small scene inside `load`, keeps raw pointers to the elements it
 * needs, then sends presses, moves and releases through `events()`. Results are read back from
 * button state, from the strings gathered by `recordAll`, or from the calls a `Panel` has logged.
 * Positions are screen pixels, and the first argument of the `pointer...` calls identifies the
 * finger.
 */
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class PointerEvents : public uitest::UiFixture {
protected:
    // Every event of the element, recorded as "event@x,y" from the current pointer event.
    void recordAll(EventBindings& b, Component& owner) {
        // The labels end up in the recorded strings, so the expected lists in the tests must match
        // them exactly.
        const std::pair<PointerEventType, const char*> kinds[] = {{PointerEventType::PressBegin, "down"},
                                                                  {PointerEventType::PressEnd, "up"},
                                                                  {PointerEventType::Click, "click"},
                                                                  {PointerEventType::DragBegin, "dragBegin"},
                                                                  {PointerEventType::Drag, "drag"}};
        for (auto [type, name] : kinds)
            b.bindHandler(type, owner, name, [this, name = std::string(name)] {
                // The event is only there while a handler runs, so its numbers are copied into
                // text here. The assertion leaves just this handler on failure, before the pointer
                // is dereferenced.
                const PointerEvent* e = events().currentEvent();
                ASSERT_NE(e, nullptr);
                // The number after the comma is the horizontal delta, and both numbers are cut to
                // whole pixels.
                seen.push_back(name + "@" + std::to_string(int(e->position.x)) + "," + std::to_string(int(e->delta.x)));
            });
    }
    // All event kinds share this list, so it also shows their order relative to each other.
    // GoogleTest makes a new fixture for each test, so it starts empty.
    std::vector<std::string> seen;
};

TEST_F(PointerEvents, PressDragAndReleaseArriveInOrder) {
    Button* button = nullptr;
    load([&](Scene& s) {
        SceneObject& b = element(canvas(s, "UI"), "Button", {0, 0}, {400, 100});
        button = &b.add<Button>();
        recordAll(button->bindings(), *button);
    });
    EventSystem& ev = events();
    ev.pointerDown(1, {100, 50});
    EXPECT_TRUE(button->pressed());
    ev.pointerMove(1, {104, 50});  // within the drag threshold: nothing yet
    ev.pointerMove(1, {110, 50});  // beyond it: drag begins, with this move as its first drag
    ev.pointerMove(1, {130, 50});
    ev.pointerUp(1, {130, 50});
    EXPECT_FALSE(button->pressed());
    // The first drag reports 6, not 10: deltas count from the previous move at 104, even though
    // that one raised no event. The release is where the last move was, hence 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"down@100,0", "dragBegin@110,6", "drag@110,6", "drag@130,20", "up@130,0",
                                              "click@130,0"}));
    EXPECT_EQ(ev.currentEvent(), nullptr);
}

TEST_F(PointerEvents, ReleasingElsewhereEndsThePressWithoutAClick) {
    Button* button = nullptr;
    load([&](Scene& s) {
        SceneObject& b = element(canvas(s, "UI"), "Button", {0, 0}, {400, 100});
        button = &b.add<Button>();
        recordAll(button->bindings(), *button);
    });
    events().pressAt({100, 50});
    events().releaseAt({1000, 1000});
    // The button that took the press still gets the release outside its bounds, with a delta of
    // 1000 - 100 = 900.
    EXPECT_EQ(seen, (std::vector<std::string>{"down@100,0", "up@1000,900"}));
    EXPECT_FALSE(button->pressed());
}

TEST_F(PointerEvents, EachFingerHoldsItsOwnPress) {
    Button *gas = nullptr, *brake = nullptr;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        gas = &element(ui, "Gas", {2000, 1000}, {300, 300}).add<Button>();
        brake = &element(ui, "Brake", {200, 1000}, {300, 300}).add<Button>();
    });
    events().pointerDown(1, {2100, 1100});
    events().pointerDown(2, {300, 1100});
    EXPECT_TRUE(gas->pressed());
    EXPECT_TRUE(brake->pressed());
    // Lifting one finger must end only the press held under its own id.
    events().pointerUp(2, {300, 1100});
    EXPECT_TRUE(gas->pressed());
    EXPECT_FALSE(brake->pressed());
    events().pointerUp(7, {0, 0});  // a finger never seen: ignored
    EXPECT_TRUE(gas->pressed());
}

TEST_F(PointerEvents, BindingsRunInOrderAtTimeScaleZeroAndSkipDeadTargets) {
    uitest::Panel* panel = nullptr;
    SceneObject *menu = nullptr, *hud = nullptr;
    load([&](Scene& s) {
        panel = &s.create("Logic").add<uitest::Panel>();
        menu = &s.create("Menu");
        menu->setActive(false);
        hud = &s.create("Hud");
        SceneObject& pause = element(canvas(s, "UI"), "Pause", {0, 0}, {100, 100});
        pause.add<Image>();  // bindings alone take no hits: something has to be drawn there
        EventBindings& b = pause.add<EventBindings>();
        b.bindOperation(PointerEventType::Click, *panel, "Open");
        b.bindSetActive(PointerEventType::Click, *menu, true);
        b.bindSetActive(PointerEventType::Click, *hud, false);
        b.bindOperation(PointerEventType::Click, *panel, "Close");
        b.bindSetActive(PointerEventType::PressBegin, *hud, true);
        EXPECT_TRUE(b.isBound(PointerEventType::Click, "Panel.Close"));
    });
    // Set before the tap, so the bindings have to run while game time stands still.
    engine.time().setTimeScale(0);
    events().tapAt({50, 50});
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Open", "Close"}));
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(hud->activeSelf());  // switched on at press begin, off again by the click

    panel->object().destroy();
    menu->destroy();
    frames(1);
    events().tapAt({50, 50});  // nothing left to run but the hud switches
    EXPECT_FALSE(hud->activeSelf());
}

TEST_F(PointerEvents, AHitOnAPlainImageIsConsumed) {
    Button* below = nullptr;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        below = &element(ui, "Below", {0, 0}, {400, 400}).add<Button>();
        // Added after the button with the same rectangle, so it covers it fully. Having no
        // handler, it yields no receiver, yet the press does not fall through.
        element(ui, "Shade", {0, 0}, {400, 400}).add<Image>();
    });
    events().pressAt({10, 10});
    EXPECT_FALSE(below->pressed());
    EXPECT_EQ(events().receiverAt({10, 10}), nullptr);
}

}  // namespace
