#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class UiScale : public uitest::UiFixture {};

// The scale multiplies the fit on every shape, so the canvas spans that many times fewer units.
TEST_F(UiScale, MultipliesTheFitOnEveryShape) {
    struct Case {
        const char* shape;
        int w, h;
        float scale;
    };
    // clang-format off
    const Case cases[] = {
        {"design size, smaller", 2560, 1440, 0.75f},
        {"design size, larger", 2560, 1440, 1.5f},
        {"21:9: the height binds", 3440, 1440, 1.5f},
        {"portrait: the width binds", 1440, 2560, 1.5f},
    };
    // clang-format on
    Canvas* c = nullptr;
    load([&](Scene& s) { c = canvas(s, "UI").get<Canvas>(); });
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape);
        engine.system().setScreenSize(k.w, k.h);
        engine.system().setUiScale(k.scale);
        const float fit = std::min(static_cast<float>(k.w) / 2560.0f, static_cast<float>(k.h) / 1440.0f);
        EXPECT_NEAR(c->scaleFactor(), fit * k.scale, 1e-4f);
        EXPECT_NEAR(c->size().x, k.w / (fit * k.scale), 0.5f);
    }
}

// A button away from the centre moves outwards as the UI grows: a press at its new place runs
// it, one where it was before finds nothing.
TEST_F(UiScale, AButtonMovedByTheScaleIsWhereThePressFindsIt) {
    uitest::Panel* panel = nullptr;
    RectTransform* rect = nullptr;
    load([&](Scene& s) {
        panel = &s.create("Logic").add<uitest::Panel>();
        SceneObject& ui = canvas(s, "UI");
        SceneObject& b = ui.addChild("Button");
        rect = &b.add<RectTransform>();  // centred in the canvas, 800 right and 400 down
        rect->anchoredPosition = {800, 400};
        rect->sizeDelta = {200, 100};
        b.add<Button>().bindings().bindOperation(PointerEventType::Click, *panel, "Open");
    });
    const UiRect before = rect->screenRect();
    const glm::vec2 was{before.x + before.width / 2, before.y + before.height / 2};
    EXPECT_NEAR(was.x, 2080, 1e-3f);
    engine.system().setUiScale(1.2f);
    const UiRect after = rect->screenRect();
    const glm::vec2 now{after.x + after.width / 2, after.y + after.height / 2};
    EXPECT_NEAR(now.x, 1280 + 800 * 1.2f, 1e-3f);
    EXPECT_NEAR(now.y, 720 + 400 * 1.2f, 1e-3f);
    events().pressAt(was);
    events().releaseAt(was);
    EXPECT_TRUE(panel->calls.empty());
    events().pressAt(now);
    events().releaseAt(now);
    EXPECT_EQ(panel->calls, std::vector<std::string>{"Open"});
}

}  // namespace
