/*
 * Checks which camera of a running scene counts as the main one, in what order cameras draw, and
 * how the vertical view follows the target's shape. The scene tests keep pointers to cameras made
 * inside load() and then query the running scene; the view test uses a lone Camera and no engine.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "support/EngineFixture.h"

using namespace platform;

namespace {

class CameraTest : public testsupport::EngineFixture {};

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    Camera *untagged = nullptr, *interior = nullptr, *chase = nullptr, *garage = nullptr;
    load([&](Scene& s) {
        untagged = &s.create("Mirror").add<Camera>();
        SceneObject& car = s.create("Car");
        SceneObject& in = car.addChild("Interior");
        in.setTag("MainCamera");
        interior = &in.add<Camera>();
        SceneObject& ch = car.addChild("Chase");
        ch.setTag("MainCamera");
        chase = &ch.add<Camera>();
        SceneObject& g = s.create("Garage");
        g.setTag("MainCamera");
        garage = &g.add<Camera>();
    });
    Scene& s = *engine.scenes().running();
    EXPECT_EQ(Camera::main(s), interior);
    interior->setEnabled(false);
    EXPECT_EQ(Camera::main(s), chase);
    // Chase stays enabled itself; switching off its parent is enough to rule it out.
    chase->object().parent()->setActive(false);
    EXPECT_EQ(Camera::main(s), garage);
    garage->object().setActive(false);
    EXPECT_EQ(Camera::main(s), nullptr);
    // The tag matters only to main(): the untagged camera still draws.
    EXPECT_EQ(Camera::inDepthOrder(s), std::vector<Camera*>{untagged});
}

TEST_F(CameraTest, CamerasDrawByDepthThenSceneOrder) {
    Camera *a = nullptr, *b = nullptr, *c = nullptr;
    load([&](Scene& s) {
        a = &s.create("A").add<Camera>();
        a->depth = 1;
        b = &s.create("B").add<Camera>();
        c = &s.create("C").add<Camera>();
        c->depth = -1;
    });
    EXPECT_EQ(Camera::inDepthOrder(*engine.scenes().running()), (std::vector<Camera*>{c, b, a}));
}

TEST(CameraView, ANarrowTargetWidensTheViewUpAndDownToKeepItsLeastWidth) {
    Camera camera;
    camera.setFieldOfView(55);
    EXPECT_FLOAT_EQ(camera.verticalFieldOfView(9.0f / 16), 55) << "no least width: the vertical view stays";
    camera.minHorizontalFieldOfView = 69.5f;
    EXPECT_FLOAT_EQ(camera.verticalFieldOfView(16.0f / 9), 55);
    // At 4:3, 55 degrees up and down gives about 69.53 across, just above the least width, so
    // nothing widens.
    EXPECT_FLOAT_EQ(camera.verticalFieldOfView(4.0f / 3), 55);
    const float portrait = camera.verticalFieldOfView(9.0f / 16);
    // Turns the vertical angle back into a horizontal one, through the tangent of half the angle
    // times the aspect; portrait is about 102 degrees here.
    EXPECT_NEAR(2 * glm::degrees(std::atan(std::tan(glm::radians(portrait) / 2) * 9.0f / 16)), 69.5f, 1e-3f);
}

}  // namespace
