/*
 * Draws small scenes in a real window and judges the renderer by the pixels it leaves. A builder
 * fills a Scene, RenderSmoke::draw runs one frame of it and reads the frame back, and the test
 * then measures white ink, redness or brightness in rectangles taken from the layout or at
 * fractions of the screen. draw has to come first, since it sets the engine, the size and the
 * pixels the measurements use. The last test goes another way: it runs the game as a child process
 * and looks at the PNG it saves.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <unistd.h>

#include "XvfbDisplay.h"
#include "app/window/GameWindow.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Materials.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PngFile.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SystemLeaks.h"
#include "support/UiFixture.h"

namespace {

using namespace platform;

// The size asked for. The measurements go by the drawable size the window reports, which draw
// keeps in w and h.
constexpr int kWidth = 1280, kHeight = 720;

// The count and bounding box of the pixels that passed, with all four edges inclusive: ink in
// columns 10 to 13 has its centre at 11.5.
struct Ink {
    int count = 0;
    // The box starts inside out, so the first pixel found sets all four edges. With no ink it
    // stays that way, so an edge means something only when count is above zero.
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
    float centreX() const { return (left + right) * 0.5f; }
    float centreY() const { return (top + bottom) * 0.5f; }
};

// Near-white pixels: the fixture's texts are white on panels and a world with nothing white.
Ink inkIn(const std::vector<std::uint8_t>& rgba, int width, const UiRect& r) {
    Ink ink;
    // Truncates to whole pixels and leaves out the end: y 10.6 with height 5 covers rows 10 to 14.
    // Nothing is clamped, so the rectangle must lie within the picture.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            // Four bytes to a pixel, rows from the top: x 3, y 2 at width 1280 starts at byte
            // (2560 + 3) * 4 = 10252.
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                ++ink.count;
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    return ink;
}

SceneObject& panel(SceneObject& canvas, const std::string& name, glm::vec2 at, glm::vec2 size,
                   const std::string& text) {
    // The dark blue stays below inkIn's threshold, so only the label's glyphs count as ink.
    SceneObject& p = testsupport::uiBox(canvas, name, at, size, {0.1f, 0.15f, 0.35f, 1});
    testsupport::uiLabel(p, text, 220);
    return p;
}

Material& look(Scene& s, const char* name, glm::vec4 color) {
    Material& m = s.system<Materials>().create(name);
    m.setColor(color);
    return m;
}

// The tests find these objects by path, such as "Canvas/Title", so a name changed here must change
// there too.
void buildFixture(Scene& s) {
    Material& red = look(s, "red", {0.8f, 0.1f, 0.1f, 1});
    Material& ground = look(s, "ground", {0.3f, 0.32f, 0.3f, 1});

    SceneObject& cam = s.create("Camera");
    cam.setTag(Camera::kMainCameraTag);
    cam.add<Camera>();
    cam.transform().setPosition({0, 3, -8});
    // From height 3 and 8 back, the middle of the view meets the box's front face (z -1) at about
    // height 0.8, well inside its 0 to 2.
    cam.transform().lookAt({0, 0.5f, 0});
    s.create("Sun").add<Light>().type = Light::Type::Directional;
    s.findAny("Sun")->transform().setEulerAngles({50, 30, 0});
    SceneObject& box = s.create("Box");
    auto& r = box.add<MeshRenderer>();
    r.mesh = Mesh::box({2, 2, 2});
    r.setMaterial(red);
    // Half the box's height of 2, which stands it on the floor at 0.
    box.transform().setPosition({0, 1, 0});
    SceneObject& floor = s.create("Floor");
    auto& f = floor.add<MeshRenderer>();
    f.mesh = Mesh::plane(40, 40);
    f.setMaterial(ground);

    SceneObject& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    panel(canvas, "Title", {100, 80}, {1400, 300}, "DEVRIYE");
    // The letter panels share one top and one size, so the ink rows of different letters can be
    // compared directly.
    panel(canvas, "DotlessI", {100, 700}, {300, 400}, "ı");
    panel(canvas, "PlainI", {450, 700}, {300, 400}, "i");
    panel(canvas, "DottedCapitalI", {800, 700}, {300, 400}, "İ");
    panel(canvas, "CapitalI", {1150, 700}, {300, 400}, "I");
    panel(canvas, "Unknown", {1500, 700}, {300, 400}, "?");
}

// Across the red pixels in a rectangle: their mean column, as a fraction of its width.
float redAcross(const std::vector<std::uint8_t>& rgba, int width, const UiRect& r) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // The sum is worked out in int, so a bright green cannot wrap round and pass for red.
            if (p[0] > p[1] + 60) {
                sum += x - r.x;
                ++count;
            }
        }
    // Red at 40 and 60 pixels into a rectangle 200 wide gives 0.25. With no red at all the answer
    // is -1, which no real fraction can be.
    return count ? static_cast<float>(sum / count / r.width) : -1;
}

// The box seen off to one side, on the screen and, through a second camera in the same place,
// in a picture on the canvas.
void buildPictureFixture(Scene& s) {
    Material& red = look(s, "red", {0.8f, 0.1f, 0.1f, 1});
    SceneObject& box = s.create("Box");
    auto& r = box.add<MeshRenderer>();
    r.mesh = Mesh::box({2, 2, 2});
    r.setMaterial(red);
    box.transform().setPosition({0, 1, 0});
    s.create("Sun").add<Light>().type = Light::Type::Directional;
    // The camera looks straight ahead from x 3 while the box stands at x 0, which puts the box to
    // one side in both views.
    testsupport::viewAndPicture(s, {3, 2, -8}, {3, 1, 0});
    SceneObject& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& picture = canvas.addChild("Picture");
    auto& rt = picture.add<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {40, 40};
    rt.sizeDelta = {640, 360};
    picture.add<Image>().sprite = "Picture";
}

// A lid lying 4 cm over a block, as a car's boot lies over its body, under the world's sun, seen
// from behind and above as the chase camera sees it; a post stands beside it on the floor.
void buildShadowFixture(Scene& s) {
    Material& paint = look(s, "paint", {0.8f, 0.1f, 0.1f, 1});
    Material& ground = look(s, "ground", {0.6f, 0.6f, 0.6f, 1});
    auto part = [&](const char* name, Mesh mesh, Material& material, glm::vec3 at) {
        SceneObject& o = s.create(name);
        auto& r = o.add<MeshRenderer>();
        r.mesh = mesh;
        r.setMaterial(material);
        o.transform().setPosition(at);
    };
    // The block's top is at 0.5 + 0.5 = 1.0 and the lid's underside at 1.055 - 0.015 = 1.04, which
    // makes the 4 cm gap.
    part("Block", Mesh::box({1.8f, 1.0f, 2.0f}), paint, {0, 0.5f, 0});
    part("Lid", Mesh::box({1.7f, 0.03f, 1.8f}), paint, {0, 1.055f, 0});
    part("Post", Mesh::box({0.3f, 3.0f, 0.3f}), paint, {-4, 1.5f, 0});
    part("Floor", Mesh::plane(60, 60), ground, {0, 0, 0});
    SceneObject& sun = s.create("Sun");
    sun.add<Light>().type = Light::Type::Directional;
    sun.transform().setEulerAngles({50, 150, 0});
    SceneObject& cam = s.create("Camera");
    cam.setTag(Camera::kMainCameraTag);
    cam.add<Camera>();
    cam.transform().setPosition({0, 3.2f, -4.5f});
    cam.transform().lookAt({0, 1, 0});
}

// Brightness (0..255) of the pixel at a fraction of the screen's width and height from the top left.
float brightnessAt(const std::vector<std::uint8_t>& rgba, int width, int height, float fx, float fy) {
    const std::uint8_t* p =
        &rgba[(static_cast<std::size_t>(fy * height) * width + static_cast<std::size_t>(fx * width)) * 4];
    return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
}

class RenderSmoke : public testsupport::DrawingTest {
protected:
    // Opens a window and draws one frame of a fixture scene into `pixels`.
    void draw(void (*build)(Scene&)) {
        std::string error;
        window_ = std::make_unique<app::GameWindow>(kWidth, kHeight, false, error);
        // A failed ASSERT leaves only this function, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(window_->isOpen()) << error;
        w = window_->drawableWidth();
        h = window_->drawableHeight();
        engine_ = std::make_unique<Engine>(Engine::Options{.headless = false});
        // Set before the scene loads and its frame runs, so that the layout, the drawing and the
        // read-back all use one size.
        engine_->system().setScreenSize(w, h);
        engine_->scenes().add("Fixture", build);
        ASSERT_TRUE(engine_->scenes().loadNow("Fixture"));
        engine_->frame(1.0f / 60);
        renderer_ = std::make_unique<GlRenderer>();
        renderer_->render(*engine_, w, h);
        pixels = GlRenderer::readPixels(w, h);
    }

    // Members are destroyed in reverse order, so the renderer goes first and the window last. GL
    // objects can be freed only while their context still exists.
    std::unique_ptr<app::GameWindow> window_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GlRenderer> renderer_;
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
};

TEST_F(RenderSmoke, AFixtureSceneDrawsItsWorldAndItsTextsWhereTheLayoutPutsThem) {
    ASSERT_NO_FATAL_FAILURE(draw(buildFixture));
    // Set the variable to a path to keep the picture. The shadow test reads the same variable, so
    // run one of them at a time.
    if (const char* keep = std::getenv("DEVRIYE_KEEP_SMOKE_SHOT")) PngFile::write(keep, w, h, pixels);
    Scene& s = *engine_->scenes().running();

    // Not blank: the sky, the lit box and the floor all differ.
    std::set<std::uint32_t> colours;
    // Looks at every 97th pixel. 97 does not divide the width of 1280, so the samples wander
    // across the columns from row to row.
    for (std::size_t i = 0; i < pixels.size(); i += 4 * 97)
        colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    EXPECT_GT(colours.size(), 20u);
    // Row 324 of 720, where the box shows between the title, which ends at 380 canvas units, and
    // the letters, which start at 700.
    const std::uint8_t* centre = &pixels[(static_cast<std::size_t>(h * 0.45) * w + w / 2) * 4];
    EXPECT_GT(centre[0], centre[1] + 40) << "the red box is in the middle of the view";

    const UiRect title = s.findAny("Canvas/Title")->get<RectTransform>()->screenRect();
    const Ink text = inkIn(pixels, w, title);
    EXPECT_GT(text.count, 2000);
    EXPECT_NEAR(text.centreX(), title.center().x, title.width * 0.03);
    EXPECT_NEAR(text.centreY(), title.center().y, title.height * 0.1);
    // A strip 200 pixels wide just right of the title, over the same rows.
    EXPECT_EQ(inkIn(pixels, w, {title.x + title.width, title.y, 200, title.height}).count, 0)
        << "nothing spills past it";

    auto letter = [&](const char* name) {
        return inkIn(pixels, w, s.findAny(std::string("Canvas/") + name)->get<RectTransform>()->screenRect());
    };
    const Ink dotless = letter("DotlessI"), plain = letter("PlainI"), dotted = letter("DottedCapitalI"),
              capital = letter("CapitalI"), unknown = letter("Unknown");
    // Must come before the comparison of tops: with no ink, top would be 1 << 30 and pass as a
    // letter without a dot.
    ASSERT_GT(dotless.count, 100);
    // Rows count downwards, so a larger top means the ink starts lower.
    EXPECT_GT(dotless.top, plain.top + 10) << "ı has no dot above it";
    EXPECT_LT(dotted.top, capital.top - 10) << "İ has its dot";
    EXPECT_NE(dotless.count, unknown.count) << "ı is its own glyph, not the fallback";
    EXPECT_NE(dotted.count, unknown.count);
    EXPECT_LT(renderer_->drawCalls(), 20);
}

// A camera's picture shown in the UI (a shop tile's part) is the right way round, as the screen.
TEST_F(RenderSmoke, ACameraPictureOnTheCanvasShowsTheViewTheRightWayRound) {
    ASSERT_NO_FATAL_FAILURE(draw(buildPictureFixture));
    Scene& s = *engine_->scenes().running();
    const UiRect picture = s.findAny("Canvas/Picture")->get<RectTransform>()->screenRect();
    const float inPicture = redAcross(pixels, w, picture);
    // The full width below the picture, so that the box inside the picture is not counted as the
    // one on the screen.
    const float onScreen = redAcross(
        pixels, w,
        {0, picture.y + picture.height, static_cast<float>(w), static_cast<float>(h) - picture.y - picture.height});
    ASSERT_GE(inPicture, 0) << "the picture shows the box";
    ASSERT_GE(onScreen, 0) << "the screen shows the box";
    // A box in the middle would look the same mirrored, and the next check would prove nothing.
    ASSERT_GT(std::abs(onScreen - 0.5f), 0.1f) << "the box is off to one side";
    // Compares sides, not places: 0.3 and 0.4 agree, while 0.3 and 0.7 mean a mirrored picture.
    EXPECT_EQ(inPicture < 0.5f, onScreen < 0.5f) << inPicture << " in the picture, " << onScreen << " on the screen";
}

// The sunlit lid shades evenly, with no streaks of its own shadow on it, while the post's shadow
// still darkens the floor right from its foot.
TEST_F(RenderSmoke, ASunlitFaceIsCleanAndShadowsStillFall) {
    ASSERT_NO_FATAL_FAILURE(draw(buildShadowFixture));
    if (const char* keep = std::getenv("DEVRIYE_KEEP_SMOKE_SHOT")) PngFile::write(keep, w, h, pixels);
    float darkest = 255, brightest = 0;
    // A grid of points inside the lid's top face, a few pixels apart, so that streaks would show
    // as a spread in brightness.
    for (float fy = 0.45f; fy <= 0.54f; fy += 0.01f)
        for (float fx = 0.44f; fx <= 0.56f; fx += 0.005f) {
            const float b = brightnessAt(pixels, w, h, fx, fy);
            darkest = std::min(darkest, b);
            brightest = std::max(brightest, b);
        }
    EXPECT_LT(brightest - darkest, 12) << "the lid is streaked: " << darkest << " to " << brightest;
    // Lit floor at the same screen height as the first shadow point. If it reads 200, the shadow
    // must read below 120.
    const float litFloor = brightnessAt(pixels, w, h, 0.9f, 0.83f);
    EXPECT_LT(brightnessAt(pixels, w, h, 0.12f, 0.83f), 0.6f * litFloor) << "the post's shadow darkens the floor";
    // Close to the post: a depth offset big enough to hide streaks on the lid could also detach
    // the shadow from the foot.
    EXPECT_LT(brightnessAt(pixels, w, h, 0.137f, 0.665f), 0.6f * litFloor) << "the shadow meets the post's foot";
}

TEST_F(RenderSmoke, TheGameTakesAScreenshotAfterItsDelayAndQuits) {
    // The process id keeps test runs going on at once out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("devriye-render-smoke-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string shot = (dir / "shot.png").string();
    // The shell applies the settings in front to the child alone. The dummy audio driver spares it
    // a sound device.
    const std::string command = std::string(testsupport::kChildIgnoresSystemLeaks) + "SDL_AUDIODRIVER=dummy " +
                                DEVRIYE_BINARY + " --size 640x360 --data-dir " + dir.string() +
                                " --screenshot-after 0.5 " + shot + " 2>/dev/null";
    // Waits for the game to end, and gives 0 only when it exits with success, so the file is
    // finished before it is read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes the data four bytes to a pixel, whatever n reports. The pointer
    // frees it with stb's own function.
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(shot.c_str(), &w, &h, &n, 4), stbi_image_free);
    ASSERT_TRUE(png) << "no screenshot at " << shot;
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    std::set<std::uint32_t> colours;
    for (int i = 0; i < w * h; i += 37)
        colours.insert(png.get()[4 * i] << 16 | png.get()[4 * i + 1] << 8 | png.get()[4 * i + 2]);
    EXPECT_GT(colours.size(), 20u) << "the first scene shows something";
    // A failed ASSERT above returns before this and leaves the folder in place.
    std::filesystem::remove_all(dir);
}

}  // namespace
