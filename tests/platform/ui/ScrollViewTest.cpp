#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// A page stretched over its parent, on a backdrop as a panel has (what the wheel is over), that
// scrolls where the parent is smaller than `smallest`.
ScrollView& scrollingPage(SceneObject& parent, glm::vec2 smallest) {
    SceneObject& page = parent.addChild("Page");
    auto& rt = page.add<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    page.add<Image>();
    auto& view = page.add<ScrollView>();
    view.smallestSize = smallest;
    return view;
}

// A UI of buttons that record their clicks on `panel`.
class ButtonsFixture : public uitest::UiFixture {
protected:
    // Loads a scene whose canvas "UI" `build` fills.
    void loadUi(const std::function<void(SceneObject& ui)>& build) {
        load([&](Scene& s) {
            panel = &s.create("Logic").add<uitest::Panel>();
            build(canvas(s, "UI"));
        });
    }
    SceneObject& button(SceneObject& parent, const char* name, glm::vec2 topLeft, const char* operation,
                        glm::vec2 size = {400, 200}) {
        SceneObject& b = element(parent, name, topLeft, size);
        b.add<Button>().bindings().bindOperation(PointerEventType::Click, *panel, operation);
        return b;
    }

    uitest::Panel* panel = nullptr;
};

// A page twice the screen's height, on a backdrop, with a button near its top and one near its bottom.
class ScrollViewTest : public ButtonsFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadUi([&](SceneObject& ui) {
            view = &scrollingPage(ui, {2560, 2880});
            page = &view->object();
            top = &button(*page, "Top", {100, 100}, "Open");
            bottom = &button(*page, "Bottom", {100, 2600}, "Close");
        });
    }
    static float topOf(const SceneObject& o) { return o.get<RectTransform>()->screenRect().y; }

    SceneObject* page = nullptr;
    ScrollView* view = nullptr;
    SceneObject* top = nullptr;
    SceneObject* bottom = nullptr;
};

// The wheel moves it notch by notch and never past either end; where the screen holds all of it,
// it neither grows nor moves.
TEST_F(ScrollViewTest, TheWheelScrollsWithinItsEnds) {
    events().wheel({1280, 720}, {0, -2});
    EXPECT_NEAR(topOf(*top), 100 - 2 * EventSystem::kWheelNotch, 1e-3f);
    events().wheel({1280, 720}, {0, -100});
    EXPECT_NEAR(topOf(*bottom), 2600 - 1440, 1e-3f);  // the page's bottom at the screen's
    events().wheel({1280, 720}, {0, 100});
    EXPECT_NEAR(topOf(*top), 100, 1e-3f);

    engine.system().setUiScale(0.5f);  // the canvas now spans 2880 units down: room for it all
    events().wheel({1280, 720}, {0, -5});
    EXPECT_NEAR(page->get<RectTransform>()->canvasRect().y, 0, 1e-3f);
    EXPECT_NEAR(page->get<RectTransform>()->canvasRect().height, 2880, 1e-3f);
}

// A drag begun on a button scrolls the page with the finger and does not click the button; a
// press that does not move still clicks it.
TEST_F(ScrollViewTest, ADragBegunOnAButtonScrollsInsteadOfClicking) {
    events().dragAlong({300, 200}, {300, -300});
    EXPECT_NEAR(view->offset().y, 500, 1e-3f);
    EXPECT_TRUE(panel->calls.empty());
    EXPECT_FALSE(top->get<Button>()->pressed());
    events().wheel({1280, 720}, {0, 100});
    events().tapAt(top->get<RectTransform>()->screenRect().center());
    EXPECT_EQ(panel->calls, std::vector<std::string>{"Open"});
}

// The keys reach a button beyond the screen's edge and scroll it whole into view, its focus ring
// too; closing the page and opening it again shows its top.
TEST_F(ScrollViewTest, TheFocusScrollsItsElementIntoView) {
    MenuNavigator& keys = engine.scenes().running()->system<MenuNavigator>();
    keys.handle(MenuNavigator::Key::Down);  // shows the focus on the first
    keys.handle(MenuNavigator::Key::Down);
    ASSERT_EQ(keys.focused(), bottom);
    const UiRect r = bottom->get<RectTransform>()->screenRect();
    EXPECT_GE(r.y, 0);
    EXPECT_NEAR(r.y + r.height, 1440 - MenuNavigator::kRingGap, 1e-3f);
    keys.handle(MenuNavigator::Key::Press);
    EXPECT_EQ(panel->calls, std::vector<std::string>{"Close"});
    page->setActive(false);
    page->setActive(true);
    EXPECT_NEAR(topOf(*top), 100, 1e-3f);
}

// A page scrolling in a band of the screen under a bar that is drawn before it, the way a shop's
// tiles scroll under its coin balance: a tile on the page and one at its far end.
class ScrollViewInABand : public ButtonsFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadUi([&](SceneObject& ui) {
            bar = &button(ui, "Bar", {0, 0}, "Close", {2560, 400});
            view = &scrollingPage(element(ui, "Band", {0, 400}, {2560, 600}), {2560, 1800});
            tile = &button(view->object(), "Tile", {100, 0}, "Open");
            button(view->object(), "FarEnd", {100, 1600}, "Open");
        });
    }

    SceneObject* bar = nullptr;
    SceneObject* tile = nullptr;
    ScrollView* view = nullptr;
};

// Scrolled half under the bar, the tile takes the pointer only inside the band: above it, the bar
// drawn before it gets the click. The keys still reach the tile scrolled wholly out of the band,
// and bring it back into it.
TEST_F(ScrollViewInABand, WhatIsScrolledPastTheViewIsNotHit) {
    view->scrollBy({0, 100});  // the tile now spans 300..500, the band starts at 400
    EXPECT_EQ(events().receiverAt({300, 350}), bar);
    EXPECT_EQ(events().receiverAt({300, 450}), tile);
    events().tapAt({300, 350});
    events().tapAt({300, 450});
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Close", "Open"}));
    EXPECT_EQ(events().receiversAt({{300, 350}, {300, 450}}), (std::vector<SceneObject*>{bar, tile}));

    view->scrollBy({0, 1200});  // the far end in view, the tile far above the band
    MenuNavigator& keys = engine.scenes().running()->system<MenuNavigator>();
    for (int i = 0; i < 4 && keys.focused() != tile; ++i) keys.handle(MenuNavigator::Key::Down);
    ASSERT_EQ(keys.focused(), tile);
    EXPECT_GE(tile->get<RectTransform>()->screenRect().y, 400);
    keys.handle(MenuNavigator::Key::Press);
    EXPECT_EQ(panel->calls.back(), "Open");
}

}  // namespace
