#include <gtest/gtest.h>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarControls.h"
#include "support/HandlingRun.h"

namespace {

using platform::carkit::MobileControlMode;

// The player's car in free drive, driven by the default keys through the console, as a player
// at a keyboard drives it.
class PlayerCarHandling : public ::testing::Test {
protected:
    platform::Engine engine{platform::Engine::Options{}};
    testsupport::HandlingRun run{engine};
};

// A tap is a lane change: the keys ease the wheels to full lock, let them straight again at
// once, and the lock narrows with speed. The same in the touch-button scheme, where the keys
// press the arrow buttons and so turn the interior wheel.
TEST_F(PlayerCarHandling, SteeringKeysEaseInCentreQuicklyAndNarrowWithSpeed) {
    for (MobileControlMode mode : {MobileControlMode::SteeringWheel, MobileControlMode::TouchButtons}) {
        const bool arrows = mode == MobileControlMode::TouchButtons;
        SCOPED_TRACE(arrows ? "touch buttons" : "steering wheel");
        run.run(arrows ? "call @KontrolSec1 KontrolSec1.ArrowSec" : "call @KontrolSec1 KontrolSec1.DireksiyonSec");
        run.standOnOpenGround();
        if (arrows) {
            run.hold("Right");
            run.run("expect get @ZarvoCamera ref ZarvoCamera.DireksiyonAnim clip == DireksiyonSag");
            run.letGo("Right");
            run.run("expect get @ZarvoCamera ref ZarvoCamera.DireksiyonAnim clip == DireksiyonSagTers");
            run.standOnOpenGround();
        }
        const float lock = run.secondsToFullLock();
        EXPECT_GE(lock, 0.25f);
        EXPECT_LE(lock, 0.4f);
        EXPECT_LE(run.secondsToCentre(), 0.15f);
        run.standOnOpenGround();
        EXPECT_LE(run.lockShareAt100(), 0.4f);
    }
}

// A stick (here the console's `drive`, which holds an input as a stick does) steers as far as it
// leans at once: only the wheels' own turning rate lies between.
TEST_F(PlayerCarHandling, AnAnalogueSteerIsNotEasedIn) {
    run.standOnOpenGround();
    run.run("drive steer 0.5");
    run.frames(6);
    EXPECT_NEAR(run.steer(), 0.5f * run.restLock(), 0.2f) << "eased in, it would be at a third of that";
    run.run("drive steer 0");
}

TEST_F(PlayerCarHandling, CoastingFrom80To50TakesEightToFifteenSeconds) {
    run.standOnOpenGround();
    run.secondsToSpeed(80);
    run.letGo("Up");
    const float coast = run.secondsUntil([&] { return run.car().speed() <= 50; }, 30);
    EXPECT_GE(coast, 8.0f);
    EXPECT_LE(coast, 15.0f);
}

// The brake key stops the car and keeps it stopped; held on at the standstill it backs up; the
// gas key from a standstill always pulls forward, after the reverse key too. The on-screen
// reverse button with the gas pedal still backs up.
TEST_F(PlayerCarHandling, KeysReverseOnlyOnTheBrakeHeldAtAStandstill) {
    auto& car = run.car();
    run.standOnOpenGround();
    run.secondsToSpeed(30);
    run.letGo("Up");
    run.hold("Down");
    run.secondsUntil([&] { return car.speed() < 0.5f; }, 10);
    run.frames(12);  // 0.2 s
    run.letGo("Down");
    run.frames(60);
    EXPECT_GE(car.gear(), 0) << "a stop stays a stop";
    EXPECT_LT(car.speed(), 0.5f);

    run.hold("Down");
    run.frames(120);
    EXPECT_EQ(car.gear(), -1);
    EXPECT_LT(car.forwardSpeed(), -1.0f) << "held on: it backs up";
    run.letGo("Down");
    run.hold("Up");
    run.frames(150);
    EXPECT_GE(car.gear(), 0);
    EXPECT_GT(car.forwardSpeed(), 1.0f) << "the gas takes it forward";
    run.letGo("Up");

    run.standOnOpenGround();
    run.run("key R");
    run.run("expect get Cars/test/PoliceCar1/Lights/ReverseSol active == true");
    run.frames(30);
    ASSERT_EQ(car.gear(), -1);
    run.hold("Up");
    run.frames(120);
    EXPECT_GT(car.forwardSpeed(), 1.0f) << "the gas key pulls forward whatever gear the buttons chose";
    run.letGo("Up");

    run.standOnOpenGround();
    run.run("click DashboardButton.vitesR");
    run.run("down WorldCanvas/ControllerButtons/GasPedal");
    run.frames(120);
    run.run("up WorldCanvas/ControllerButtons/GasPedal");
    EXPECT_LT(car.forwardSpeed(), -1.0f) << "a finger on R and the gas pedal backs up";
}

}  // namespace
