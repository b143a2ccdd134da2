// The chase view of the real world scene, drawn under Xvfb: a car ahead in the player's lane shows
// in the part of the view that neither the police car nor any HUD element covers, on a straight
// and in curves, at a wide and a square window.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "app/console/Console.h"
#include "app/window/GameWindow.h"
#include "platform/engine/Engine.h"
#include "platform/render/LensFlare.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PngFile.h"
#include "platform/render/gl/XvfbDisplay.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/TrafficCarModel.h"

namespace {

using platform::SceneObject;
using platform::UiRect;

// A wide and a square window, in pixels.
constexpr glm::ivec2 kWindows[] = {{1280, 720}, {1024, 768}};

// Where the car ahead stands: metres along the lane, on a straight (radius 0) or a curve of that
// radius bending right (+) or left (-).
struct Ahead {
    const char* name;
    float distance;
    float radius;
};
// clang-format off
constexpr Ahead kAhead[] = {
    {"straight15", 15, 0}, {"straight25", 25, 0}, {"straight40", 40, 0}, {"right50", 25, 50}, {"left50", 25, -50},
};
// clang-format on

// The share of the car ahead, as the view would show it with nothing in front of it, that must
// show past the police car and the HUD.
constexpr float kMustShow = 0.9f;

bool isTurned(const SceneObject& o) {
    const float z = std::fmod(std::abs(o.transform().eulerAngles().z), 360.0f);
    return z > 1e-2f && z < 360 - 1e-2f;
}

// Where the HUD draws, as the scene lays it out now: the rectangle of every element that draws
// something; an element turned in the plane (a needle, a wheel) may sweep round its pivot, so it
// counts as the square that holds every turn of its rectangle.
std::vector<UiRect> hudRects(const platform::Scene& scene) {
    std::vector<UiRect> out;
    for (const platform::Canvas* canvas : platform::Canvas::inDrawOrder(scene))
        canvas->forEachInDrawOrder([&](SceneObject& o) {
            const auto* rt = o.get<platform::RectTransform>();
            if (!rt || !rt->enabled()) return;
            const auto* image = o.get<platform::Image>();
            const auto* text = o.get<platform::Text>();
            const bool draws = (image && image->enabled() && image->color().a > 0 && image->fillAmount() > 0) ||
                               (text && text->enabled() && !text->text().empty() && text->color().a > 0);
            if (!draws) return;
            UiRect r = rt->screenRect();
            if (isTurned(o)) {
                const glm::vec2 pivot = rt->screenPosition();
                float reach = 0;
                for (glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y),
                                         glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y + r.height)})
                    reach = std::max(reach, glm::distance(corner, pivot));
                r = {pivot.x - reach, pivot.y - reach, 2 * reach, 2 * reach};
            }
            out.push_back(r);
        });
    return out;
}

bool underHud(const std::vector<UiRect>& hud, int x, int y) {
    const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return std::any_of(hud.begin(), hud.end(), [&](const UiRect& r) { return r.contains(p); });
}

void showRenderers(SceneObject& o, bool on) {
    for (const auto& c : o.components())
        if (dynamic_cast<platform::MeshRenderer*>(c.get()) || dynamic_cast<platform::Text3D*>(c.get()) ||
            dynamic_cast<platform::LensFlare*>(c.get()))
            c->setEnabled(on);
    for (const auto& child : o.children()) showRenderers(*child, on);
}

class ChaseViewRender : public testsupport::DrawingTest {
protected:
    void open(glm::ivec2 size) {
        // The GL objects go with the context they were made in, the engine before its window.
        console_.reset();
        renderer_.reset();
        engine_.reset();
        window_.reset();
        std::string error;
        window_ = std::make_unique<app::GameWindow>(size.x, size.y, false, error);
        ASSERT_TRUE(window_->isOpen()) << error;
        w_ = window_->drawableWidth();
        h_ = window_->drawableHeight();
        engine_ = std::make_unique<platform::Engine>(platform::Engine::Options{.headless = false});
        engine_->system().setScreenSize(w_, h_);
        scenes::registerAll(engine_->scenes());
        console_ = std::make_unique<app::Console>(*engine_);
        renderer_ = std::make_unique<platform::GlRenderer>();
    }

    void run(const std::string& line) {
        const app::Console::Reply reply = console_->run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }

    platform::Scene& scene() { return *engine_->scenes().running(); }

    // Drawn twice: a lamp's glare shows by what the frame before found in front of it.
    std::vector<std::uint8_t> draw() {
        renderer_->render(*engine_, w_, h_);
        renderer_->render(*engine_, w_, h_);
        return platform::GlRenderer::readPixels(w_, h_);
    }

    // Pixels that differ between two pictures, counted where `keep` says.
    template <class Keep>
    int differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, Keep keep) const {
        int n = 0;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * w_ + x) * 4;
                const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
                if (d > 24 && keep(x, y)) ++n;
            }
        return n;
    }

    // The free drive's chase view at rest, with a hatchback `ahead` along the player's lane.
    void placeCarAhead(const Ahead& ahead) {
        SceneObject& police = *scene().findAny("Cars/test/PoliceCar1");
        glm::vec3 forward = police.transform().forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        const glm::vec3 right(forward.z, 0, -forward.x);
        glm::vec3 at = police.transform().position() + forward * ahead.distance;
        float turn = 0;
        if (ahead.radius != 0) {
            const float r = std::abs(ahead.radius), side = ahead.radius > 0 ? 1.0f : -1.0f;
            const float angle = ahead.distance / r;
            at = police.transform().position() + forward * (r * std::sin(angle)) +
                 right * (side * r * (1 - std::cos(angle)));
            turn = side * glm::degrees(angle);
        }
        car_ = &scene().create("CarAhead");
        scenes::buildTrafficCarModel(*car_, traffic::plan::CarKind::Hatchback, {0.2f, 0.3f, 0.8f, 1});
        car_->transform().setPosition({at.x, 0, at.z});
        car_->transform().setEulerAngles({0, police.transform().eulerAngles().y + turn, 0});
    }

    std::unique_ptr<app::GameWindow> window_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<app::Console> console_;
    std::unique_ptr<platform::GlRenderer> renderer_;
    SceneObject* car_ = nullptr;
    int w_ = 0, h_ = 0;
};

TEST_F(ChaseViewRender, ACarAheadInTheLaneShowsPastThePoliceCarAndTheHud) {
    for (const glm::ivec2 window : kWindows) {
        const std::string shape = std::to_string(window.x) + "x" + std::to_string(window.y);
        SCOPED_TRACE(shape);
        ASSERT_NO_FATAL_FAILURE(open(window));
        for (const Ahead& ahead : kAhead) {
            SCOPED_TRACE(ahead.name);
            for (const char* line : {"prefs clear", "prefs set StartGO int 1", "load OyunYedek",
                                     "click KontrolSec1.ArrowSec", "seconds 2"})
                ASSERT_NO_FATAL_FAILURE(run(line));
            placeCarAhead(ahead);
            engine_->frame(1.0f / 60);
            const std::vector<UiRect> hud = hudRects(scene());
            ASSERT_FALSE(hud.empty()) << "the HUD draws nothing";

            const std::vector<std::uint8_t> shown = draw();
            car_->setActive(false);
            const std::vector<std::uint8_t> without = draw();
            // The car ahead as it would look with nothing in front of it.
            SceneObject& police = *scene().findAny("Cars/test/PoliceCar1");
            showRenderers(police, false);
            for (platform::Canvas* c : platform::Canvas::inDrawOrder(scene())) c->setEnabled(false);
            const std::vector<std::uint8_t> aloneWithout = draw();
            car_->setActive(true);
            const std::vector<std::uint8_t> alone = draw();
            if (const char* dir = std::getenv("DEVRIYE_KEEP_CHASE_SHOTS"))
                platform::PngFile::write(std::string(dir) + "/" + shape + "-" + ahead.name + ".png", w_, h_, shown);

            const int whole = differing(alone, aloneWithout, [](int, int) { return true; });
            const int seen = differing(shown, without, [&](int x, int y) { return !underHud(hud, x, y); });
            EXPECT_GT(whole, w_ * h_ / 2000) << "the car ahead is not in the view at all";
            EXPECT_GE(seen, kMustShow * whole) << seen << " of its " << whole << " pixels show";
        }
    }
}

}  // namespace
