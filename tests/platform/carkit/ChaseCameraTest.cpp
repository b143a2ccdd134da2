/*
 * Checks where the chase camera stands relative to the car and which way it faces, from a
 * standstill, at speed, against a wall, looking back and after the car is moved far away. Tests
 * load a car together with a camera object, run steps, and measure the camera's offset from the
 * car. Most use loadWithCamera, which also puts a second script on the camera object that turns
 * the view to a marker; the wall and look-back tests build a plainer scene, so the chase camera's
 * own aim remains.
 */
#include <glm/geometric.hpp>

#include "CarFixture.h"
#include "platform/carkit/ChaseCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace platform::carkit;

namespace {

// Stands in for the game's own camera rule: it runs after the chase camera on the same object.
class ViewOverride final : public Script {
public:
    std::string_view className() const override { return "ViewOverride"; }
    glm::vec3 seenPosition{0.0f};
    Ref<SceneObject> lookAt;

protected:
    void followFrame() override {
        // Recorded before this script turns the view, so a test can compare it with the position
        // at the end of the frame.
        seenPosition = transform().position();
        transform().lookAt(lookAt->transform().position());
    }
};

class ChaseCameraTest : public cartest::CarFixture {
protected:
    // Only loadWithCamera fills view, extension and marker; they stay null in tests that build
    // their own scene.
    Camera* view = nullptr;
    ChaseCamera* camera = nullptr;
    ViewOverride* extension = nullptr;
    SceneObject* marker = nullptr;

    void loadWithCamera() {
        loadCar([&](Scene& s) {
            SceneObject& cam = s.create("CarCamera");
            view = &cam.add<Camera>();
            camera = &cam.add<ChaseCamera>();
            // loadCar has already rigged the car when it calls this callback, so the pointer is
            // set.
            camera->playerCar = Ref<CarController>(car);
            extension = &cam.add<ViewOverride>();
            marker = &s.create("Marker");
            // Far to the side of the car's run along +z, so aiming at the marker cannot be
            // mistaken for aiming at the car.
            marker->transform().setPosition(glm::vec3(50, 0, 0));
            extension->lookAt = Ref<SceneObject>(*marker);
        });
    }
};

TEST_F(ChaseCameraTest, SettlesBehindAndAboveTheCarOnItsHeading) {
    loadWithCamera();
    car->input.throttle = 0.4f;
    // Steering turns the car off world +z; otherwise a camera that ignored the heading would pass
    // as well.
    car->input.steer = 0.3f;
    steps(200);
    car->input = {};
    car->input.handbrake = 1;  // to a stand, then settle
    steps(400);
    camera->followDistance = 5;
    camera->followHeight = 2;
    steps(200);
    const Transform& c = car->transform();
    glm::vec3 heading = c.forward();
    // Flattened and normalised again, so that a pitched body does not shorten the distance
    // measured along the ground.
    heading.y = 0;
    heading = glm::normalize(heading);
    const glm::vec3 offset = camera->transform().position() - c.position();
    EXPECT_NEAR(glm::dot(offset, heading), -5.0f, 0.05f);
    EXPECT_NEAR(offset.y, 2.0f, 0.05f);
    // Together with the -5 along the heading this limits the sideways offset: at the edges of both
    // tolerances, the root of 5.05² - 4.95² is about 1 m.
    EXPECT_NEAR(glm::length(glm::vec3(offset.x, 0, offset.z)), 5.0f, 0.05f);
}

TEST_F(ChaseCameraTest, TheGamesRuleOnTheSameObjectRunsAfterItInTheSameFrame) {
    loadWithCamera();
    car->input.throttle = 1;
    steps(100);
    EXPECT_EQ(extension->seenPosition, camera->transform().position()) << "the camera had moved when the rule ran";
    const glm::vec3 toMarker = glm::normalize(marker->transform().position() - camera->transform().position());
    // 0.999 is the cosine of about 2.6 degrees.
    EXPECT_GT(glm::dot(camera->transform().forward(), toMarker), 0.999f) << "the rule's aim is what stays";
}

// The offset is in world axes, so its z reads as the distance behind or ahead only while the car
// faces +z.
glm::vec3 offsetFromCar(const ChaseCamera& camera, const CarController& car) {
    return camera.transform().position() - car.transform().position();
}

TEST_F(ChaseCameraTest, KeepsItsDistanceAtSpeed) {
    loadWithCamera();
    car->input.throttle = 1;
    ASSERT_LT(secondsUntil([&] { return car->speed() > 90; }, 30), 30) << "the car never got up to speed";
    steps(30);
    const glm::vec3 offset = offsetFromCar(*camera, *car);
    EXPECT_NEAR(glm::length(glm::vec3(offset.x, 0, offset.z)), camera->followDistance, 0.3f);
    EXPECT_NEAR(offset.y, camera->followHeight, 0.3f);
}

TEST_F(ChaseCameraTest, IsDrawnInFrontOfAWallBehindTheCarAndGoesBackWhenTheWayIsClear) {
    SceneObject* wall = nullptr;
    loadCar([&](Scene& s) {
        SceneObject& cam = s.create("CarCamera");
        camera = &cam.add<ChaseCamera>();
        camera->playerCar = Ref<CarController>(car);
        // A wall across the way 3 m behind the car, where the 6 m view would stand inside it.
        wall = &s.create("Wall");
        wall->add<BoxCollider>(glm::vec3(20, 10, 1));
        // The box then spans z = -4 to -3 with the car near the origin, so the view has to stay
        // above -3 while the wall is active.
        wall->transform().setPosition({0, 5, -3.5f});
    });
    steps(100);
    const glm::vec3 offset = offsetFromCar(*camera, *car);
    EXPECT_GT(offset.z, -3.0f) << "the view stands in or behind the wall";
    EXPECT_LT(offset.z, -1.0f);
    EXPECT_EQ(camera->followDistance, 6.0f) << "the follow values stay as written";
    wall->setActive(false);
    steps(100);
    EXPECT_NEAR(offsetFromCar(*camera, *car).z, -6.0f, 0.1f);
}

// The renderer draws the view with the lag of what its camera follows, or the car judders in it.
TEST_F(ChaseCameraTest, TellsItsCameraToFollowTheCarAndForgetsItWhenSwitchedOff) {
    loadWithCamera();
    steps(1);
    EXPECT_EQ(view->follows.get(), &car->object());
    camera->playerCar = nullptr;
    steps(1);
    EXPECT_FALSE(view->follows) << "no car, nothing followed";
    camera->playerCar = Ref<CarController>(car);
    // Sets the followed car again; without this step the check below would pass on a reference
    // that was already empty.
    steps(1);
    camera->setEnabled(false);
    // No step runs after the switch, so disabling the camera has to clear the reference by itself.
    EXPECT_FALSE(view->follows) << "a switched-off chase view no longer follows the car";
}

// The height counts from the pivot; looking back stands as far ahead, facing back, and both ways
// it cuts at once rather than swinging round through the car.
TEST_F(ChaseCameraTest, LooksBackFromAheadWhileHeldAndCutsBothWays) {
    loadCar([&](Scene& s) {
        camera = &s.create("CarCamera").add<ChaseCamera>();
        camera->playerCar = Ref<CarController>(car);
        camera->followDistance = 5;
        camera->followHeight = 2;
        camera->pivotHeight = 0.8f;
    });
    steps(100);
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "held" : "let go");
        if (back) camera->LookBackON();
        else camera->LookBackOFF();
        steps(1);
        const glm::vec3 offset = offsetFromCar(*camera, *car);
        // Only one step has run since the switch, so a view that swung round would still be on its
        // way.
        EXPECT_NEAR(offset.z, back ? 5.0f : -5.0f, 0.05f);
        // pivotHeight 0.8 plus followHeight 2.
        EXPECT_NEAR(offset.y, 2.8f, 0.05f);
        EXPECT_EQ(glm::dot(camera->transform().forward(), car->transform().forward()) < 0, back) << "faces the car";
    }
}

TEST_F(ChaseCameraTest, JumpsAfterTheCarWhenItIsPlacedFarAway) {
    loadWithCamera();
    car->transform().setPosition(glm::vec3(500, 0, 500));
    steps(2);
    // The car is now about 700 m away, and two steps leave no time for a gradual approach. With
    // the default distance of 6, the limit of 7 leaves room for up to 3.6 m of height.
    EXPECT_LT(glm::distance(camera->transform().position(), car->transform().position()), 7.0f);
}

}  // namespace
