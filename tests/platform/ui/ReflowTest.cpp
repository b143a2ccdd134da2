#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class ReflowTest : public uitest::UiFixture {};

// A box 2000 units wide takes its narrow shape once the screen spans fewer units than that, moves
// its second column under the first, lets its page scroll the new shape, and goes back when the
// screen is wide enough again.
TEST_F(ReflowTest, TakesTheNarrowShapeOnlyWhereTheBoxDoesNotFit) {
    RectTransform* box = nullptr;
    RectTransform* second = nullptr;
    ScrollView* page = nullptr;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        SceneObject& p = ui.addChild("Page");
        auto& rt = p.add<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {0, 0};
        page = &p.add<ScrollView>();
        page->smallestSize = {2000, 1000};
        SceneObject& b = p.addChild("Box");
        box = &b.add<RectTransform>();
        box->sizeDelta = {2000, 1000};
        second = element(b, "Second", {1200, 100}, {600, 200}).get<RectTransform>();
        auto& reflow = b.add<Reflow>();
        reflow.narrowSize = {1000, 1600};
        reflow.moves.push_back({*second, {-1000, 600}});
        reflow.page = *page;
    });
    struct Case {
        float uiScale;
        bool narrow;
    };
    for (const Case c : {Case{1.0f, false}, {1.5f, true}, {1.25f, false}, {1.5f, true}, {1.0f, false}}) {
        SCOPED_TRACE(c.uiScale);
        engine.system().setUiScale(c.uiScale);  // 1.5: 1707 units across, 1.25: 2048
        frames(1);
        EXPECT_EQ(box->sizeDelta, c.narrow ? glm::vec2(1000, 1600) : glm::vec2(2000, 1000));
        EXPECT_EQ(second->anchoredPosition, c.narrow ? glm::vec2(200, 700) : glm::vec2(1200, 100));
        EXPECT_EQ(page->smallestSize, c.narrow ? glm::vec2(1000, 1600) : glm::vec2(2000, 1000));
    }
}

// A full-screen group given the room its wide layout needs reflows where the screen is too low
// for it even though it is wide enough, and stays stretched over the screen either way.
TEST_F(ReflowTest, AGroupGivenItsRoomReflowsWhereEitherAxisIsShort) {
    RectTransform* group = nullptr;
    RectTransform* corner = nullptr;
    load([&](Scene& s) {
        SceneObject& g = canvas(s, "UI").addChild("Group");
        group = &g.add<RectTransform>();
        group->anchorMin = {0, 0};
        group->anchorMax = {1, 1};
        group->sizeDelta = {0, 0};
        corner = element(g, "Corner", {100, 100}, {300, 100}).get<RectTransform>();
        auto& reflow = g.add<Reflow>();
        reflow.room = {2000, 1200};
        reflow.moves.push_back({*corner, {0, 150}});
    });
    struct Case {
        float uiScale;
        bool narrow;
    };
    for (const Case c : {Case{1.0f, false}, {1.25f, true}, {1.0f, false}}) {
        SCOPED_TRACE(c.uiScale);
        engine.system().setUiScale(c.uiScale);  // 1.25: 2048 units across, 1152 down
        frames(1);
        EXPECT_EQ(corner->anchoredPosition, c.narrow ? glm::vec2(100, 250) : glm::vec2(100, 100));
        EXPECT_EQ(group->sizeDelta, glm::vec2(0, 0));
    }
}

}  // namespace
