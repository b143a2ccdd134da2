/*
 * Checks which element a pointer position reaches when elements and canvases overlap, and which
 * button operations run as a result. Each test builds its scene inside load, keeps pointers to the
 * elements, and then asks the event system about fixed positions. The topmost element that takes
 * hits can differ from the one that receives the event. Within a canvas later elements lie on top,
 * and a canvas with a higher sort order lies above the others.
 */
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class HitTest : public uitest::UiFixture {};

// Two overlapping buttons on one canvas, a third canvas-wide overlay on another.
struct Fixture {
    SceneObject *back = nullptr, *front = nullptr, *icon = nullptr, *overlay = nullptr, *label = nullptr;
};

TEST_F(HitTest, TheTopmostLiveTargetTakesThePointer) {
    Fixture f;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        f.back = &element(ui, "Back", {0, 0}, {400, 400});
        f.back->add<Button>();
        f.front = &element(ui, "Front", {200, 200}, {400, 400});  // later in scene order: on top
        f.front->add<Button>();
        // Placed relative to Front, so it covers 200 to 300 on both axes, which is why (250, 250)
        // hits it and (500, 500) does not.
        f.icon = &element(*f.front, "Icon", {0, 0}, {100, 100});
        f.icon->add<Image>();
        f.label = &element(ui, "Label", {0, 0}, {2560, 1440});
        f.label->add<Text>();  // not a raycast target: covers everything, blocks nothing
        SceneObject& top = canvas(s, "Popup", 5);
        f.overlay = &element(top, "Shade", {1000, 1000}, {500, 300});
        f.overlay->add<Image>();
    });
    EventSystem& ev = events();

    // The hit is the topmost element and the receiver the one that would handle the event. The
    // icon has no button, so its parent Front receives; the overlay has none above it either, so
    // it is hit with no receiver.
    struct Case {
        const char* what;
        glm::vec2 at;
        SceneObject* hit;
        SceneObject* receiver;
    };
    // clang-format off
    const Case cases[] = {
        {"back only", {100, 100}, f.back, f.back},
        {"overlap goes to the later one", {250, 250}, f.icon, f.front},
        {"front beside its icon", {500, 500}, f.front, f.front},
        {"nothing there", {2000, 100}, nullptr, nullptr},
        {"higher sort order on top", {1100, 1100}, f.overlay, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ev.hitTest(c.at), c.hit);
        EXPECT_EQ(ev.receiverAt(c.at), c.receiver);
    }

    // Switched off or disabled elements neither take hits nor block them.
    f.front->setActive(false);
    EXPECT_EQ(ev.hitTest({250, 250}), f.back);
    f.front->setActive(true);
    f.icon->get<Image>()->raycastTarget = false;
    f.front->get<Button>()->setEnabled(false);
    // Both steps are needed: the icon alone would still take the hit, and so would Front's button.
    // The changes from here on add up and are not undone.
    EXPECT_EQ(ev.hitTest({250, 250}), f.back);
    f.label->get<Text>()->raycastTarget = true;
    // The label covers the whole canvas and was created after both buttons, so it wins as soon as
    // it takes hits.
    EXPECT_EQ(ev.hitTest({250, 250}), f.label);
    f.overlay->parent()->get<Canvas>()->setEnabled(false);  // drops the whole popup
    // This point hit the shade before; with that canvas off, the hit falls through to the label,
    // which is still a target from the step above.
    EXPECT_EQ(ev.hitTest({1100, 1100}), f.label);
}

TEST_F(HitTest, AnUnclickableButtonBlocksButRunsNothing) {
    uitest::Panel* panel = nullptr;
    Button *back = nullptr, *front = nullptr;
    load([&](Scene& s) {
        panel = &s.create("Logic").add<uitest::Panel>();
        SceneObject& ui = canvas(s, "UI");
        SceneObject& b = element(ui, "Back", {0, 0}, {400, 400});
        back = &b.add<Button>();
        back->bindings().bindOperation(PointerEventType::Click, *panel, "Open");
        SceneObject& f = element(ui, "Front", {0, 0}, {400, 400});
        front = &f.add<Button>();
        front->bindings().bindOperation(PointerEventType::Click, *panel, "Close");
        // Bound to the press as well as the click, so a press that got through would show even
        // without a completed click.
        front->bindings().bindOperation(PointerEventType::PressBegin, *panel, "Close");
    });
    front->setClickable(false);
    events().pressAt({100, 100});
    EXPECT_FALSE(front->pressed());
    events().releaseAt({100, 100});
    // Empty means neither button ran: Front ignored the press, and Back beneath it, which would
    // have logged Open, never got it.
    EXPECT_TRUE(panel->calls.empty());
    // The lookup goes by the bound operation's name and passes over a button that cannot be
    // clicked.
    EXPECT_EQ(events().findClickable("Panel.Close"), nullptr);
    EXPECT_EQ(events().findClickable("Panel.Open"), &back->object());

    front->setClickable(true);
    events().tapAt({100, 100});
    // One tap is a press and a click, and each is bound to Close, hence two calls.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Close", "Close"}));
    EXPECT_EQ(events().findClickable("Panel.Close"), &front->object());
}

}  // namespace
