#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XvfbDisplay.h"
#include "app/window/GameWindow.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280, kHeight = 720;

// A rounded panel with a shadow.
SceneObject& box(SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    SceneObject& o = testsupport::uiBox(parent, name, at, size, color);
    o.get<Image>()->sprite = "rounded";
    o.get<Image>()->shadow = 20;
    return o;
}

// A dial with a needle over a world: a translucent panel under the needle, a label and a cap
// drawn after it that it sweeps across, a panel of its own to one side, and a camera's picture.
void buildDial(Scene& s) {
    testsupport::viewAndPicture(s, {0, 3, -8}, {0, 0.5f, 0});
    s.create("Box").add<MeshRenderer>().mesh = Mesh::box({2, 2, 2});

    SceneObject& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    testsupport::uiLabel(box(canvas, "Side", {1700, 200}, {700, 300}, {0.1f, 0.15f, 0.35f, 1}), "50,000", 90);
    SceneObject& dial = box(canvas, "Dial", {300, 300}, {900, 900}, {0.05f, 0.05f, 0.05f, 0.6f});
    SceneObject& needle = box(dial, "Needle", {450, 630}, {40, 420}, {1, 0.3f, 0.1f, 0.9f});
    needle.get<RectTransform>()->pivot = {0.5f, 1};
    testsupport::uiLabel(dial, "km/h", 90);
    box(dial, "Cap", {400, 580}, {100, 100}, {0.8f, 0.8f, 0.8f, 1});
    testsupport::uiBox(canvas, "Picture", {1700, 700}, {640, 360}, {1, 1, 1, 1}).get<Image>()->sprite = "Picture";
}

constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kViewTop = 400, kViewHeight = 600;  // canvas units: two of them to a pixel

// On a grey backdrop, a scroll view a band of the screen high holding a rounded red tile with a
// shadow at its top left.
void buildScroll(Scene& s) {
    SceneObject& canvas = s.create("Canvas");
    canvas.add<Canvas>().safeMargin = 0;
    testsupport::uiBox(canvas, "Backdrop", {0, 0}, {2560, 1440}, kGrey);
    SceneObject& view = testsupport::uiBox(canvas, "View", {0, kViewTop}, {2560, kViewHeight}, {0, 0, 0, 0});
    SceneObject& page = view.addChild("Page");
    auto& rt = page.add<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    page.add<ScrollView>().smallestSize = {2560, 3 * kViewHeight};
    box(page, "Tile", {100, 0}, {400, 400}, {1, 0, 0, 1});
}

class UiLayer : public testsupport::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        std::string error;
        window_ = std::make_unique<app::GameWindow>(kWidth, kHeight, false, error);
        ASSERT_TRUE(window_->isOpen()) << error;
        engine_ = std::make_unique<Engine>(Engine::Options{.headless = false});
        engine_->system().setScreenSize(kWidth, kHeight);
        engine_->scenes().add("Dial", buildDial);
        engine_->scenes().add("Scroll", buildScroll);
        ASSERT_TRUE(engine_->scenes().loadNow("Dial"));
        renderer_ = std::make_unique<GlRenderer>();
    }

    // Runs and draws a frame at width x height; returns its pixels.
    std::vector<std::uint8_t> frame(GlRenderer& renderer, int width = kWidth, int height = kHeight) {
        engine_->system().setScreenSize(width, height);
        engine_->frame(1.0f / 60);
        renderer.render(*engine_, width, height);
        return GlRenderer::readPixels(width, height);
    }
    SceneObject& find(const char* path) { return *engine_->scenes().running()->findAny(path); }

    std::unique_ptr<app::GameWindow> window_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GlRenderer> renderer_;
};

// The camera's picture is taken once, as the shops' part pictures are.
TEST_F(UiLayer, IsDrawnAgainOnlyWhenATextOrTheWindowSizeChanges) {
    frame(*renderer_);
    find("PictureCamera").get<Camera>()->setEnabled(false);
    const int first = renderer_->uiLayerRedraws();
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 5; ++i) frame(*renderer_);
    EXPECT_EQ(renderer_->uiLayerRedraws(), first) << "nothing changed";

    find("Canvas/Side/Label").get<Text>()->setText("49,500");
    frame(*renderer_);
    EXPECT_EQ(renderer_->uiLayerRedraws(), first + 1) << "a text changed";
    frame(*renderer_);
    EXPECT_EQ(renderer_->uiLayerRedraws(), first + 1);

    frame(*renderer_, 960, 540);
    EXPECT_EQ(renderer_->uiLayerRedraws(), first + 2) << "the window took another size";
    frame(*renderer_, 960, 540);
    EXPECT_EQ(renderer_->uiLayerRedraws(), first + 2);
}

// The needle turns and the camera circles every frame: both are drawn live, the layer rests, and
// the frame is the one a renderer drawing the same moment afresh, all of it into its layer,
// makes: the needle under the label and the cap it sweeps across, over the translucent dial, and
// the camera's latest picture.
TEST_F(UiLayer, AMovingElementIsDrawnLiveInItsPlaceAmongTheStillOnes) {
    Transform& needle = find("Canvas/Dial/Needle").transform();
    Transform& camera = find("PictureCamera").transform();
    std::vector<std::uint8_t> moving;
    int restingFrom = 0;
    for (int i = 0; i <= 40; ++i) {
        needle.setLocalEulerAngles({0, 0, 60.0f - static_cast<float>(3 * i)});
        camera.setPosition(
            {8 * std::sin(0.05f * static_cast<float>(i)), 3, -8 * std::cos(0.05f * static_cast<float>(i))});
        camera.lookAt({0, 0.5f, 0});
        moving = frame(*renderer_);
        if (i == 3) restingFrom = renderer_->uiLayerRedraws();
    }
    // A few still frames, for the world to be drawn where it stands rather than between two
    // physics steps: both parts are still drawn live, having moved so lately.
    for (int i = 0; i < 3; ++i) moving = frame(*renderer_);
    EXPECT_EQ(renderer_->uiLayerRedraws(), restingFrom) << "the layer is not drawn for the moving parts' sake";

    GlRenderer afresh;
    const std::vector<std::uint8_t> still = frame(afresh);
    ASSERT_EQ(moving.size(), still.size());
    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const int d = std::abs(moving[i] - still[i]);
        worst = std::max(worst, d);
        if (d > 2) ++differing;
    }
    EXPECT_EQ(differing, 0) << "the largest difference is " << worst;
}

// Scrolled part way past the top of its view, a tile and its shadow show only inside the view,
// whether drawn live or into the layer (at each place the first frame redraws the layer, a
// change soon after another draws it live); scrolled back, it shows whole again.
TEST_F(UiLayer, WhatAScrollViewHoldsShowsOnlyInsideTheView) {
    ASSERT_TRUE(engine_->scenes().loadNow("Scroll"));
    ScrollView& view = *find("Canvas/View/Page").get<ScrollView>();
    const int viewTop = static_cast<int>(kViewTop / 2);
    const auto rgb = [](const std::vector<std::uint8_t>& p, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return glm::ivec3(p[i], p[i + 1], p[i + 2]);
    };
    for (const float scrolled : {300.0f, 0.0f, 300.0f})
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "scrolled " << scrolled << ", frame " << i);
            view.scrollBy({0, scrolled - view.offset().y});
            const std::vector<std::uint8_t> pixels = frame(*renderer_);
            const glm::ivec3 backdrop = rgb(pixels, kWidth - 1, 0);
            int drawnAbove = 0;
            for (int y = 0; y < viewTop; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (rgb(pixels, x, y) != backdrop) ++drawnAbove;
            EXPECT_EQ(drawnAbove, 0) << "pixels above the view differ from the backdrop";
            EXPECT_EQ(rgb(pixels, 150, viewTop + 10), glm::ivec3(255, 0, 0)) << "the tile inside the view";
        }
}

}  // namespace
