#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/console/Console.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;

struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};
    void add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// The world box round every mesh drawn under `root` (each mesh is its size's box, centred).
void addDrawn(const SceneObject& o, Box& box) {
    if (!o.activeInHierarchy()) return;
    if (const auto* r = o.get<platform::MeshRenderer>(); r && r->enabled()) {
        const glm::vec3 half = r->mesh.size / 2.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                  corner & 4 ? half.z : -half.z};
            box.add(o.transform().transformPoint(local));
        }
    }
    for (const auto& child : o.children()) addDrawn(*child, box);
}

Box drawnBox(const SceneObject& root) {
    Box box;
    addDrawn(root, box);
    return box;
}

bool segmentHitsBox(glm::vec3 from, glm::vec3 to, const Box& box) {
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        const float d = to[i] - from[i];
        if (std::abs(d) < 1e-6f) {
            if (from[i] < box.min[i] || from[i] > box.max[i]) return false;
            continue;
        }
        float a = (box.min[i] - from[i]) / d, b = (box.max[i] - from[i]) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// The real garage scene, each shop opened through its tab's operation as a player's click runs it.
class GarageCameraViews : public testsupport::EngineFixture {
protected:
    void SetUp() override { scenes::registerAll(engine.scenes()); }

    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    // Opens a shop and lets the camera and its look point glide to the station.
    void openShop(const char* operation) {
        run("load Garage");
        run("frames 2");
        run("click Garage.GarageON");
        run("frames 30");
        run(std::string("click ZarvoColor.") + operation);
        run("frames 900");  // 0.98^900: the glide is done to a millimetre
    }
    SceneObject& object(const char* path) {
        SceneObject* o = engine.scenes().running()->findAny(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Where a world point shows on the screen, in pixels from the top left; z < 0 behind the camera.
    glm::vec3 onScreen(glm::vec3 world) {
        const platform::Camera& camera = *platform::Camera::main(*engine.scenes().running());
        const float w = static_cast<float>(engine.system().screenWidth());
        const float h = static_cast<float>(engine.system().screenHeight());
        const glm::mat4 projection = glm::perspective(glm::radians(camera.verticalFieldOfView(w / h)), w / h,
                                                      camera.nearClip(), camera.farClip());
        // As the renderer sees from a camera: along its +z, and GL's view looks down -z.
        const glm::mat4 view =
            glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(camera.object().transform().localToWorld());
        const glm::vec4 clip = projection * view * glm::vec4(world, 1);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * w, (0.5f - ndc.y * 0.5f) * h, clip.w};
    }
    void expectPlateFramed();
    glm::vec3 cameraAt() { return platform::Camera::main(*engine.scenes().running())->object().transform().position(); }

    app::Console console{engine};
};

constexpr std::array<const char*, 9> kShops = {"AnimColors", "AnimWindow",     "AnimSpoilers",
                                               "AnimWheels", "AnimPlate",      "AnimStickers",
                                               "AnimCamber", "AnimBackDetail", "AnimLightColor"};

// The officer may stand in a shop's view, but never between its camera and any part of the car:
// every line of sight from the camera to a point of the car's box passes him by.
TEST_F(GarageCameraViews, TheOfficerIsNeverBetweenAShopsCameraAndTheCar) {
    for (const char* shop : kShops) {
        SCOPED_TRACE(shop);
        openShop(shop);
        const Box car = drawnBox(object("GarageCar"));
        const Box officer = drawnBox(object("CharacterStand"));
        ASSERT_LT(officer.min.y, officer.max.y) << "the officer is drawn";
        const glm::vec3 eye = cameraAt();
        const glm::vec3 middle = onScreen((car.min + car.max) / 2.0f);
        EXPECT_GT(middle.z, 0) << "the camera faces the car";
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j)
                for (int k = 0; k <= kSteps; ++k) {
                    const glm::vec3 t = glm::vec3(i, j, k) / static_cast<float>(kSteps);
                    const glm::vec3 p = glm::mix(car.min, car.max, t);
                    ASSERT_FALSE(segmentHitsBox(eye, p, officer))
                        << "the officer hides the car's point " << p.x << " " << p.y << " " << p.z;
                }
    }
}

// The character tab takes the camera back to the overview, and the officer walks back into it:
// on the screen and clear of the menus, so the browser shows whom it chooses.
TEST_F(GarageCameraViews, TheOfficerWalksBackIntoViewForTheCharacterBrowser) {
    openShop("AnimStickers");
    run("press GarageCanvas/Menus/GarageMenu/CharacterTab");
    run("frames 900");
    const Box officer = drawnBox(object("CharacterStand"));
    const glm::vec3 centre = onScreen((officer.min + officer.max) / 2.0f);
    ASSERT_GT(centre.z, 0);
    EXPECT_TRUE(centre.x > 0 && centre.x < static_cast<float>(engine.system().screenWidth()) && centre.y > 0 &&
                centre.y < static_cast<float>(engine.system().screenHeight()));
    const auto& events = engine.scenes().running()->system<platform::EventSystem>();
    EXPECT_EQ(events.hitTest({centre.x, centre.y}), nullptr) << "no menu covers him";
}

// The plate shop shows the plate the typed text goes on: whole on the screen, facing the camera,
// in the middle half of the screen's height, large enough to read and clear of every menu, on a
// wide screen and a square one.
TEST_F(GarageCameraViews, ThePlateShopFramesThePlate) {
    for (const glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        engine.system().setScreenSize(size.x, size.y);
        expectPlateFramed();
    }
}

void GarageCameraViews::expectPlateFramed() {
    openShop("AnimPlate");
    const SceneObject& plate = object("GarageCar/FrontPlate");
    const Box box = drawnBox(plate);
    const glm::vec3 facing = plate.transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(facing, cameraAt() - plate.transform().position()), 0) << "its face is towards the camera";
    const float w = static_cast<float>(engine.system().screenWidth());
    const float h = static_cast<float>(engine.system().screenHeight());
    float left = w, right = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z};
        const glm::vec3 s = onScreen(p);
        ASSERT_GT(s.z, 0);
        EXPECT_TRUE(s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h) << "corner at " << s.x << " " << s.y;
        left = std::min(left, s.x);
        right = std::max(right, s.x);
    }
    const glm::vec3 centre = onScreen(plate.transform().position());
    EXPECT_GT(centre.y, h / 4);
    EXPECT_LT(centre.y, h * 3 / 4) << "not down at the bottom under the bonnet";
    EXPECT_GT(right - left, w * 0.08f) << "wide enough to read";
    const auto& events = engine.scenes().running()->system<platform::EventSystem>();
    EXPECT_EQ(events.hitTest({centre.x, centre.y}), nullptr) << "no menu covers it";
}

}  // namespace
