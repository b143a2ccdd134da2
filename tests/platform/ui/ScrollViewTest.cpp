#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// A page twice the screen's height, on a backdrop,, with a button near its top and one near its bottom.
class ScrollViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        load([&](Scene& s) {
            panel = &s.create("Logic").add<uitest::Panel>();
            SceneObject& ui = canvas(s, "UI");
            page = &ui.addChild("Page");
            auto& rt = page->add<RectTransform>();
            rt.anchorMin = {0, 0};
            rt.anchorMax = {1, 1};
            rt.sizeDelta = {0, 0};
            page->add<Image>();  // a backdrop, as a panel has: what the wheel is over
            view = &page->add<ScrollView>();
            view->smallestSize = {2560, 2880};
            top = &button(*page, "Top", {100, 100}, "Open");
            bottom = &button(*page, "Bottom", {100, 2600}, "Close");
        });
    }

    SceneObject& button(SceneObject& parent, const char* name, glm::vec2 topLeft, const char* operation) {
        SceneObject& b = element(parent, name, topLeft, {400, 200});
        b.add<Button>().bindings().bindOperation(PointerEventType::Click, *panel, operation);
        return b;
    }
    static float topOf(const SceneObject& o) { return o.get<RectTransform>()->screenRect().y; }

    uitest::Panel* panel = nullptr;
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

// The keys reach a button beyond the screen's edge and scroll it whole into view; closing the
// page and opening it again shows its top.
TEST_F(ScrollViewTest, TheFocusScrollsItsElementIntoView) {
    MenuNavigator& keys = engine.scenes().running()->system<MenuNavigator>();
    keys.handle(MenuNavigator::Key::Down);  // shows the focus on the first
    keys.handle(MenuNavigator::Key::Down);
    ASSERT_EQ(keys.focused(), bottom);
    const UiRect r = bottom->get<RectTransform>()->screenRect();
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, 1440);
    keys.handle(MenuNavigator::Key::Press);
    EXPECT_EQ(panel->calls, std::vector<std::string>{"Close"});
    page->setActive(false);
    page->setActive(true);
    EXPECT_NEAR(topOf(*top), 100, 1e-3f);
}

}  // namespace
