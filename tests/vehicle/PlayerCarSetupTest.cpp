/*
 * Checks how stored preferences shape the player's car and the chase camera when a scene loads,
 * how the camera then moves, and what hitting a building does. buildCars() makes three rigged cars
 * and gives the first one the wheel set-up and the crash script; loadAs() adds the camera, a
 * hidden crash menu and two objects to hit. Preferences must be written before loadAs(), and
 * objects must be fetched again from the scene it returns, because each load builds new ones.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "core/ArabaCrash.h"
#include "core/SceneNames.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarRig.h"
#include "platform/carkit/ChaseCamera.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "scenes/PoliceCarModel.h"
#include "support/EngineFixture.h"
#include "vehicle/ChaseCameraExtension.h"
#include "vehicle/PlayerCarWheels.h"

namespace {

namespace names = core::names;
using platform::carkit::CarController;

// Police cars 1..3 under "Cars/test"; car 1 is rigged, carries the wheel set-up and starts with
// every rim group off, as in the world.
void buildCars(platform::Scene& s) {
    auto& parent = s.create("Cars").addChild("test");
    for (int n = 1; n <= 3; ++n) {
        auto& car = parent.addChild("PoliceCar" + std::to_string(n));
        car.transform().setPosition({10.0f * static_cast<float>(n), 0, 0});
        if (n == 1) {
            CarController& c = platform::carkit::rigCar(car);
            const scenes::PoliceCarParts parts = scenes::buildPoliceCarModel(car, {.showDefaultRims = false});
            // The controller starts out with the models of rim group 0, which are hidden. A test
            // can thus tell a set that was put on, and so is visible, from one that was left
            // alone.
            for (int i = 0; i < 4; ++i) c.wheels[i]->setModel(parts.rims[0][i].get());
            car.add<vehicle::PlayerCarWheels>().controller = c;
            car.add<core::ArabaCrash>().car = c;
        } else {
            platform::carkit::rigCar(car);
        }
    }
}

class PlayerCarSetupTest : public testsupport::EngineFixture {
protected:
    platform::Scene& loadAs(const std::string& sceneName) {
        return load(
            [](platform::Scene& s) {
                buildCars(s);
                s.create("Crash").setActive(false);
                // The tag is what sets the wall apart from the kerb, which gets none; the crash
                // test relies on that difference.
                s.create("Wall").setTag("Bina");
                s.create("Kerb");
                auto& cam = s.create("Camera");
                auto& chase = cam.add<platform::carkit::ChaseCamera>();
                cam.add<vehicle::ChaseCameraExtension>().camera = chase;
            },
            sceneName);
    }
    CarController& controller(platform::Scene& s) { return *s.findAny("Cars/test/PoliceCar1")->get<CarController>(); }
    vehicle::ChaseCameraExtension& extension(platform::Scene& s) {
        return *s.findAny("Camera")->get<vehicle::ChaseCameraExtension>();
    }
};

TEST_F(PlayerCarSetupTest, TheBoughtWheelSetBecomesTheCarsWheelsInTheWorldOnly) {
    struct Case {
        std::string scene;
        int wheels;
        int expectedSet;
    };
    // Stored sets 0, 7 and 13 are used as they are, while 14 and -1 fall back to set 0. An
    // expected set of -1 means that none is put on: in the garage the controller keeps group 0 and
    // it stays hidden.
    const Case cases[] = {{"OyunYedek", 7, 7},  {"OyunYedek", 0, 0},  {"OyunYedek", 13, 13},
                          {"OyunYedek", 14, 0}, {"OyunYedek", -1, 0}, {"Garage", 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " " + std::to_string(c.wheels));
        engine.prefs().writeInt("Wheels", c.wheels);
        platform::Scene& s = loadAs(c.scene);
        platform::SceneObject& car = *s.findAny("Cars/test/PoliceCar1");
        for (std::size_t i = 0; i < 4; ++i) {
            const int bound = c.expectedSet < 0 ? 0 : c.expectedSet;  // the scene's own: group 0
            platform::SceneObject* model = car.child(names::wheelPath(bound, names::kWheelPositions[i]));
            EXPECT_EQ(controller(s).wheels[i]->model(), model);
            // Asks for the state in the hierarchy because a wheel is visible only if the objects
            // above it are on as well.
            EXPECT_EQ(model->activeInHierarchy(), c.expectedSet >= 0);
        }
        // The groups not chosen must all be off, or two rims would show in the same place. One
        // wheel is enough to check a whole group.
        for (int other = 0; other < names::kWheelSetCount; ++other) {
            if (other != c.expectedSet) {
                EXPECT_FALSE(car.child(names::wheelPath(other, "FL"))->activeInHierarchy()) << other;
            }
        }
    }
}

TEST_F(PlayerCarSetupTest, ChaseCameraFollowsTheCarWhichCarNames) {
    struct Case {
        int whichCar;
        int car;
        bool lookAt;
    };
    // The stored index counts from 0, so 2 means car 3, which is followed but has no look-at
    // point. Index 9 names no car; the 0 in the second column stands for that, and both the
    // followed object and the camera's controller must then be null.
    const Case cases[] = {{0, 1, true}, {2, 3, false}, {9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whichCar);
        engine.prefs().writeInt("whichCar", c.whichCar);
        platform::Scene& s = loadAs("OyunYedek");
        auto& ext = extension(s);
        platform::SceneObject* expected = c.car ? s.findAny(names::policeCarPath(c.car)) : nullptr;
        EXPECT_EQ(ext.oyuncu.get(), expected);
        EXPECT_EQ(ext.oyuncuLookAt.get() != nullptr, c.lookAt);
        EXPECT_EQ(ext.camera->playerCar.get(), expected ? expected->get<CarController>() : nullptr);
    }
}

TEST_F(PlayerCarSetupTest, ParkingFixesTheViewAndOtherModesFollowThePedals) {
    for (int startGO : {3, 1}) {
        SCOPED_TRACE(startGO);
        engine.prefs().writeInt("StartGO", startGO);
        platform::Scene& s = loadAs("OyunYedek");
        auto& ext = extension(s);
        // Neither value matches the parking view, so arriving at 6.59 and 2.88 shows that parking
        // replaces them even while the gas is pressed. In the other mode they are the point from
        // which the camera moves out.
        ext.camera->followDistance = 5.0f;
        ext.camera->followHeight = 1.71f;
        ext.PressedGas();
        frames(30);
        if (startGO == 3) {
            EXPECT_FLOAT_EQ(ext.camera->followDistance, 6.59f);
            EXPECT_FLOAT_EQ(ext.camera->followHeight, 2.88f);
        } else {
            // The rate falls from 1.5 to 1.0 per second once the distance passes 5.6. The first
            // 0.4 s add 0.6 and the last 0.1 s add 0.1, which makes 5.7; the tolerance covers the
            // frame in which the rate changes.
            EXPECT_NEAR(ext.camera->followDistance, 5.0f + 1.5f * 0.4f + 1.0f * 0.1f, 0.03f);  // half a second
            EXPECT_FLOAT_EQ(ext.camera->followHeight, 1.71f);
        }
    }
}

// The look-back sees as far down the road behind as the chase view does ahead; let go, the view
// aims at the look-at point again.
TEST_F(PlayerCarSetupTest, TheLookBackAimsAtTheLookAtPointMirroredBehindTheCar) {
    platform::Scene& s = loadAs("OyunYedek");
    auto& ext = extension(s);
    const platform::Transform& car = s.findAny("Cars/test/PoliceCar1")->transform();
    const platform::Transform& view = ext.camera->transform();
    // Gives the cosine of the angle between the viewing direction and the direction to the point.
    // The limit of 0.9999 used below allows an error of about 0.8 degrees.
    auto aimsAt = [&](glm::vec3 point) { return glm::dot(view.forward(), glm::normalize(point - view.position())); };
    const glm::vec3 lookAt = ext.oyuncuLookAt->transform().localPosition();
    // With z near 0 the point and its mirror image would almost coincide, and the aim could not
    // tell the two views apart.
    ASSERT_GT(lookAt.z, 1) << "the look-at point lies ahead of the car";
    for (bool back : {false, true, false}) {
        SCOPED_TRACE(back ? "held" : "let go");
        if (back) ext.camera->LookBackON();
        else ext.camera->LookBackOFF();
        frames(1);
        EXPECT_GT(aimsAt(car.transformPoint({lookAt.x, lookAt.y, back ? -lookAt.z : lookAt.z})), 0.9999f);
        // The camera's offset along the car's forward axis is positive when it stands in front of
        // the car, which must be so exactly while looking back.
        EXPECT_EQ(glm::dot(view.position() - car.position(), car.forward()) > 0, back) << "on the side it looks from";
    }
}

TEST_F(PlayerCarSetupTest, HittingABuildingTakesTheControlsAndOpensTheCrashMenu) {
    platform::Scene& s = loadAs("OyunYedek");
    auto& crash = *s.findAny("Cars/test/PoliceCar1")->get<core::ArabaCrash>();
    crash.failMenu = s.findAny("Crash");
    platform::Contact kerb{nullptr, s.findAny("Kerb")}, wall{nullptr, s.findAny("Wall")};
    // Contacts are handed to the script directly, so the outcome depends on the object hit and not
    // on a simulated impact.
    crash.sendCollisionEnter(kerb);
    EXPECT_TRUE(controller(s).control());
    EXPECT_FALSE(s.findAny("Crash")->activeSelf());
    crash.setEnabled(false);  // as the final checkpoint does
    // The same wall that ends the drive further down must have no effect while the script is
    // disabled.
    crash.sendCollisionEnter(wall);
    EXPECT_TRUE(controller(s).control());
    crash.setEnabled(true);
    crash.sendCollisionEnter(wall);
    EXPECT_FALSE(controller(s).control());
    EXPECT_TRUE(s.findAny("Crash")->activeSelf());
    // The crash takes the controls away but does not pause the game: time goes on at its normal
    // rate.
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
}

}  // namespace
