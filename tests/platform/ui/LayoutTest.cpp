#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class Layout : public uitest::UiFixture {};

void expectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(Layout, CanvasScaleBlendsWidthAndHeightMatches) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // clang-format off
    const Case cases[] = {
        {1920, 1080, 1, 0.75f},            // same aspect: every match agrees
        {1920, 1080, 0, 0.75f},
        {2560, 1080, 1, 0.75f},            // wider screen, matched by height
        {2560, 1080, 0, 1.0f},             // ... or by width
        {2560, 1080, 0.5f, std::sqrt(0.75f)},  // halfway in log space
        {2560, 1440, 1, 1.0f},
    };
    // clang-format on
    Canvas* canvas = nullptr;
    load([&](Scene& s) {
        canvas = &s.create("UI").add<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        engine.system().setScreenSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x * c.scale, c.w, 1e-2f);
    }
}

TEST_F(Layout, NestedRectsFollowAnchorsPivotScaleAndTheScreen) {
    RectTransform *panel = nullptr, *bar = nullptr;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        // A panel stretched over the right half with a 100-unit margin...
        SceneObject& p = ui.addChild("Panel");
        panel = &p.add<RectTransform>();
        panel->anchorMin = {0.5f, 0};
        panel->anchorMax = {1, 1};
        panel->sizeDelta = {-200, -200};
        // ... and, in a plain container, a bar pinned to its bottom-right corner, doubled in size.
        SceneObject& b = p.addChild("Group").addChild("Bar");
        bar = &b.add<RectTransform>();
        bar->anchorMin = bar->anchorMax = bar->pivot = {1, 1};
        bar->anchoredPosition = {-10, -10};
        bar->sizeDelta = {50, 20};
        b.transform().setLocalScale({2, 2, 1});
    });
    expectRect(panel->canvasRect(), 1380, 100, 1080, 1240);
    expectRect(bar->canvasRect(), 2350, 1290, 100, 40);

    // A wider screen matched by height: the canvas gets wider and the right-hand parts follow.
    engine.system().setScreenSize(3840, 1440);
    expectRect(panel->canvasRect(), 2020, 100, 1720, 1240);
    expectRect(bar->canvasRect(), 3630, 1290, 100, 40);
    // At half the reference height every pixel rectangle halves.
    engine.system().setScreenSize(1280, 720);
    expectRect(bar->screenRect(), 1175, 645, 50, 20);
}

TEST_F(Layout, ScreenPositionAndLocalPointsRoundTrip) {
    RectTransform* knob = nullptr;
    load([&](Scene& s) {
        SceneObject& ui = canvas(s, "UI");
        SceneObject& track = element(ui, "Track", {400, 300}, {800, 100});
        track.transform().setLocalScale({0.5f, 0.5f, 1});
        SceneObject& k = track.addChild("Knob");
        knob = &k.add<RectTransform>();
        knob->anchorMin = knob->anchorMax = {0, 0.5f};
    });
    engine.system().setScreenSize(1920, 1080);  // 0.75 pixels per unit
    knob->setScreenPosition({600, 300});
    EXPECT_NEAR(knob->screenPosition().x, 600, 1e-3f);
    EXPECT_NEAR(knob->screenPosition().y, 300, 1e-3f);
    // 600 px is 800 units: 400 right of the track's corner, 800 in its half-scale units.
    EXPECT_NEAR(knob->localPosition().x, 800, 1e-3f);

    const auto local = knob->screenToLocal({600 + 7.5f, 300});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 20, 1e-3f);  // 7.5 px = 10 canvas units = 20 units at half scale
    knob->object().parent()->transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(knob->screenToLocal({600, 300}).has_value());
}

}  // namespace
