#include "platform/ui/ShrinkToFit.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class ShrinkToFitTest : public uitest::UiFixture {};

// A group that cannot scroll is laid out in its smallest size and scaled down to the screen:
// what is pinned to its bottom right corner stays in that corner.
TEST_F(ShrinkToFitTest, AShrunkGroupKeepsItsCorners) {
    SceneObject* corner = nullptr;
    load([&](Scene& s) {
        SceneObject& hud = canvas(s, "UI").addChild("Hud");
        auto& rt = hud.add<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {0, 0};
        hud.add<ShrinkToFit>().smallestSize = {2560, 1440};
        corner = &element(hud, "Corner", {0, 0}, {400, 200});
        auto& c = *corner->get<RectTransform>();
        c.anchorMin = c.anchorMax = c.pivot = {1, 1};
        c.anchoredPosition = {-40, -40};
    });
    for (const float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        engine.system().setUiScale(scale);
        const UiRect r = corner->get<RectTransform>()->screenRect();
        EXPECT_NEAR(r.x + r.width, 2560 - 40, 1e-2f);
        EXPECT_NEAR(r.width, 400, 1e-2f);  // held at the size it has where there is room
    }
}

}  // namespace
