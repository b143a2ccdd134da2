// What the driving HUD leaves in view, in the real world scene at the window shapes players have:
// nothing drawn over the rear-view mirror the driver's seat sees, and the instrument cluster in
// its bottom left corner, clear of the car and of the road ahead in every view. The car's place
// on screen comes from projecting its body through the view's camera as the renderer does.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiVisibility.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "support/WindowShapes.h"

namespace {

using platform::SceneObject;
using platform::UiRect;

using testsupport::kShapes;
using testsupport::kUiScales;
using testsupport::Shape;

constexpr const char* kCar = "Cars/test/PoliceCar1";
constexpr const char* kCluster[] = {"WorldCanvas/Dashboard/SpeedDial", "WorldCanvas/Dashboard/SecondDial",
                                    "WorldCanvas/Dashboard/SpeedReadout"};

// Where a world point falls on the screen through a camera filling it, or nothing behind it.
std::optional<glm::vec2> project(const SceneObject& cameraObject, glm::vec3 world, const Shape& shape) {
    const auto& camera = *cameraObject.get<platform::Camera>();
    const platform::Transform& t = cameraObject.transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    if (local.z <= camera.nearClip()) return std::nullopt;
    const float aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
    const float f = 1 / std::tan(glm::radians(camera.verticalFieldOfView(aspect)) / 2);
    const glm::vec2 ndc{local.x / local.z * f / aspect, local.y / local.z * f};
    return glm::vec2((ndc.x + 1) / 2 * static_cast<float>(shape.width),
                     (1 - ndc.y) / 2 * static_cast<float>(shape.height));
}

// The screen rectangle round the corners of a box in an object's own space (all in front).
std::optional<UiRect> projectBox(const SceneObject& camera, const SceneObject& object, glm::vec3 min, glm::vec3 max,
                                 const Shape& shape) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        const std::optional<glm::vec2> p = project(camera, object.transform().transformPoint(local), shape);
        if (!p) return std::nullopt;
        lo = glm::min(lo, *p);
        hi = glm::max(hi, *p);
    }
    return UiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool overlap(const UiRect& a, const UiRect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 0.5f &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 0.5f;
}

// An element whose own image or text shows now (its children aside).
bool drawsItself(const SceneObject& o) {
    if (platform::UiVisibility::shown(o) <= 0) return false;
    const auto* image = o.get<platform::Image>();
    const auto* text = o.get<platform::Text>();
    return (image && image->enabled() && image->color().a > 0) ||
           (text && text->enabled() && !text->text().empty() && text->color().a > 0);
}

class HudClearance : public testsupport::EngineFixture {
protected:
    void SetUp() override { scenes::registerAll(engine.scenes()); }

    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }

    SceneObject& find(const std::string& path) {
        SceneObject* o = engine.scenes().running()->findAny(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // The world at `shape` in view `view` (0 the chase camera, 1 the driver's seat, 2 the bonnet,
    // 3 high behind), worked by a pointer or by keys.
    void open(const Shape& shape, float uiScale, int view, bool pointer) {
        engine.system().setScreenSize(shape.width, shape.height);
        engine.system().setUiScale(uiScale);
        for (const char* line : {"prefs clear", "prefs set KontrollerFirst int 1", "prefs set StartGO int 1",
                                 "load OyunYedek", "frames 5"})
            run(line);
        for (int i = 0; i < view; ++i) run("click ZarvoCamera.CameraDegis");
        if (pointer) engine.inputStyle().pointerUsed();
        else engine.inputStyle().keysUsed();
        run("seconds 1.5");  // past the fade from black
    }

    std::vector<SceneObject*> drawnElements() {
        std::vector<SceneObject*> out;
        for (const platform::Canvas* canvas : platform::Canvas::inDrawOrder(*engine.scenes().running()))
            canvas->forEachInDrawOrder([&](SceneObject& o) {
                if (o.get<platform::RectTransform>() && drawsItself(o)) out.push_back(&o);
            });
        return out;
    }

    app::Console console{engine};
};

TEST_F(HudClearance, NothingDrawnCoversTheMirrorInTheDriversSeat) {
    for (const float uiScale : kUiScales)
        for (const Shape& shape : kShapes)
            for (const bool pointer : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << shape.name << " at UI scale " << uiScale << (pointer ? " by pointer" : " by keys"));
                open(shape, uiScale, 1, pointer);
                const SceneObject& mirror = find(std::string(kCar) + "/Interior/Mirror");
                const std::optional<UiRect> glass = projectBox(find(std::string(kCar) + "/Views/Seat"), mirror,
                                                               {-0.135f, -0.045f, 0}, {0.135f, 0.045f, 0.02f}, shape);
                ASSERT_TRUE(glass);
                const UiRect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
                if (!overlap(*glass, screen)) continue;  // a tall window shows no mirror
                for (const SceneObject* o : drawnElements())
                    EXPECT_FALSE(overlap(o->get<platform::RectTransform>()->screenRect(), *glass))
                        << o->path() << " covers the mirror";
            }
}

TEST_F(HudClearance, TheClusterKeepsToTheBottomLeftCornerClearOfTheCarAndTheRoadAhead) {
    for (const float uiScale : kUiScales)
        for (const Shape& shape : kShapes)
            for (const int view : {0, 1, 2, 3}) {
                SCOPED_TRACE(testing::Message() << shape.name << " at UI scale " << uiScale << " in view " << view);
                open(shape, uiScale, view, false);
                const char* cameras[] = {"CarCamera/MainCamera", "Cars/test/PoliceCar1/Views/Seat",
                                         "Cars/test/PoliceCar1/Views/Bonnet", "Cars/test/PoliceCar1/Views/HighRear"};
                const SceneObject& camera = find(cameras[view]);
                const SceneObject& car = find(kCar);
                // Outside, the whole body with its light bar; from the seat, the bonnet ahead. On the
                // bonnet the camera stands on the car, whose bonnet fills the lower third: there only
                // the road counts.
                std::optional<UiRect> body;
                if (view == 1) body = projectBox(camera, car, {-0.95f, 0.5f, 0.9f}, {0.95f, 1.15f, 2.35f}, shape);
                if (view == 0 || view == 3) {
                    body = projectBox(camera, car, {-1.05f, 0, -2.35f}, {1.05f, 1.8f, 2.35f}, shape);
                    ASSERT_TRUE(body) << "the car is behind the camera";
                }
                std::vector<glm::vec2> road;
                for (float ahead = 15; ahead <= 40; ahead += 5)
                    for (float across : {-1.5f, 0.0f, 1.5f})
                        if (auto p = project(camera, car.transform().transformPoint({across, 0, ahead}), shape))
                            road.push_back(*p);
                for (const char* part : kCluster) {
                    const SceneObject& o = find(part);
                    ASSERT_TRUE(platform::UiVisibility::drawn(o) || view == 1)
                        << part;  // the seat hides the second dial
                    if (!o.activeInHierarchy()) continue;
                    const UiRect r = o.get<platform::RectTransform>()->screenRect();
                    EXPECT_GE(r.x, 0) << part;
                    EXPECT_LE(r.x + r.width, 0.3f * static_cast<float>(shape.width))
                        << part << " leaves the left corner";
                    EXPECT_GE(r.y, 0.55f * static_cast<float>(shape.height)) << part << " rises out of the bottom";
                    EXPECT_LE(r.y + r.height, static_cast<float>(shape.height)) << part;
                    if (body) {
                        EXPECT_FALSE(overlap(r, *body)) << part << " covers the car";
                    }
                    for (const glm::vec2 p : road) EXPECT_FALSE(r.contains(p)) << part << " covers the road ahead";
                }
            }
}

// The run time in each timed mode: whole on screen, clear of everything else drawn on the driving
// screen (with the pull-over button and the caption banner shown as well) and of the road ahead.
TEST_F(HudClearance, TheRunTimeIsWholeAndClearOfTheHudInEveryTimedMode) {
    struct Mode {
        int startGO;
        const char* levelKey;
    };
    constexpr Mode kModes[] = {{5, "CheckpointPlayNew"}, {2, "Checkpoint"}, {3, "LevelPlayNew"}};
    for (const float uiScale : kUiScales)
        for (const Shape& shape : kShapes)
            for (const Mode& mode : kModes)
                for (const bool pointer : {false, true}) {
                    SCOPED_TRACE(testing::Message() << shape.name << " at UI scale " << uiScale << " in mode "
                                                    << mode.startGO << (pointer ? " by pointer" : " by keys"));
                    engine.system().setScreenSize(shape.width, shape.height);
                    engine.system().setUiScale(uiScale);
                    for (const std::string& line :
                         {std::string("prefs clear"), std::string("prefs set KontrollerFirst int 1"),
                          "prefs set StartGO int " + std::to_string(mode.startGO),
                          std::string("prefs set ") + mode.levelKey + " int 1", std::string("load OyunYedek"),
                          std::string("frames 5")})
                        run(line);
                    if (pointer) engine.inputStyle().pointerUsed();
                    else engine.inputStyle().keysUsed();
                    run("seconds 1.5");
                    engine.scenes().running()->forEachObject([](SceneObject& o) {
                        if (o.name() == "KenaraCekButton" || o.name() == "PullOverNotice") o.setActive(true);
                    });
                    run("frames 1");
                    const SceneObject& time = find("WorldCanvas/Dashboard/RunTime/Shown");
                    ASSERT_TRUE(platform::UiVisibility::drawn(time));
                    const UiRect r = time.get<platform::RectTransform>()->screenRect();
                    EXPECT_GE(r.x, 0);
                    EXPECT_GE(r.y, 0);
                    EXPECT_LE(r.x + r.width, static_cast<float>(shape.width));
                    EXPECT_LE(r.y + r.height, static_cast<float>(shape.height));
                    for (const SceneObject* o : drawnElements())
                        if (!o->path().starts_with("WorldCanvas/Dashboard/RunTime")) {
                            EXPECT_FALSE(overlap(r, o->get<platform::RectTransform>()->screenRect())) << o->path();
                        }
                    const SceneObject& camera = find("CarCamera/MainCamera");
                    const SceneObject& car = find(kCar);
                    for (float ahead = 15; ahead <= 40; ahead += 5)
                        for (float across : {-1.5f, 0.0f, 1.5f})
                            if (auto p = project(camera, car.transform().transformPoint({across, 0, ahead}), shape)) {
                                EXPECT_FALSE(r.contains(*p)) << "covers the road ahead";
                            }
                }
}

}  // namespace
