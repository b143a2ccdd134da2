// The ghost car drawn in the real world scene under Xvfb: it costs exactly one draw call more than
// the same frame without it, and shows where it stands.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "app/window/GameWindow.h"
#include "levels/GhostCar.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PngFile.h"
#include "platform/render/gl/XvfbDisplay.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"

namespace {

// Renders one paused frame of the world scene twice over, first with the ghost idle and then with
// it driven to a fixed pose, and compares the two results. Console commands bring the scene up and
// run it for 30 frames; from then on the engine is not stepped, so the ghost is the only thing the
// test changes between measurements. Each measurement yields a draw call count and a pixel
// readback, which must be read before the next render.
class GhostCarRender : public testsupport::DrawingTest {};

TEST_F(GhostCarRender, TheGhostAddsOneDrawCall) {
    std::string error;
    app::GameWindow window(1280, 720, false, error);
    ASSERT_TRUE(window.isOpen()) << error;
    const int w = window.drawableWidth(), h = window.drawableHeight();
    auto engine = std::make_unique<platform::Engine>(platform::Engine::Options{.headless = false});
    engine->system().setScreenSize(w, h);
    scenes::registerAll(engine->scenes());
    app::Console console(*engine);
    for (const char* line : {"prefs set KontrollerFirst int 1", "prefs set StartGO int 5",
                             "prefs set CheckpointPlayNew int 1", "load OyunYedek", "frames 30"}) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    platform::Scene& scene = *engine->scenes().running();
    const platform::SceneObject& car = *scene.findAny("Cars/test/PoliceCar1");
    // Beside the player's car, a little ahead: in the chase view.
    platform::replay::PoseSample beside;
    // The offsets run along the car's own axes, so the ghost stands about 6.9 units away, the root
    // of 6² + 3.5², whichever way the car faces.
    beside.car.position =
        car.transform().position() + car.transform().forward() * 6.0f + car.transform().right() * 3.5f;
    beside.car.rotation = car.transform().rotation();
    platform::replay::PoseStream stream;
    stream.samples = {beside};
    auto renderer = std::make_unique<platform::GlRenderer>();
    const auto drawCalls = [&] {
        renderer->render(*engine, w, h);
        renderer->render(*engine, w, h);  // the second frame: shadows and flares settled
        return renderer->drawCalls();
    };
    const int without = drawCalls();
    const std::vector<std::uint8_t> before = platform::GlRenderer::readPixels(w, h);
    // The ghost object is already in the scene during the first measurement, so the baseline
    // includes whatever it costs while idle.
    levels::GhostCar& ghost = *scene.findAny("GhostCar")->get<levels::GhostCar>();
    ghost.drive(stream, false);
    const int with = drawCalls();
    const std::vector<std::uint8_t> after = platform::GlRenderer::readPixels(w, h);
    if (const char* keep = std::getenv("DEVRIYE_KEEP_GHOST_SHOT")) platform::PngFile::write(keep, w, h, after);
    RecordProperty("drawCallsWithout", without);
    RecordProperty("drawCallsWith", with);
    EXPECT_EQ(with - without, 1) << without << " draw calls without the ghost, " << with << " with it";
    int changed = 0;
    // Only red and green are compared, and their summed difference must exceed 30: 20 + 11 counts
    // the pixel, 20 + 10 does not.
    for (std::size_t i = 0; i < after.size(); i += 4)
        changed += std::abs(after[i] - before[i]) + std::abs(after[i + 1] - before[i + 1]) > 30;
    // At 1280 by 720 this asks for more than 4608 changed pixels.
    EXPECT_GT(changed, w * h / 200) << "the ghost shows";
    // The renderer goes first, while the window's GL context still exists.
    renderer.reset();
    engine.reset();
}

}  // namespace
