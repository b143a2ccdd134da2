/*
 * Drives the car on flat ground through its inputs and checks the path and speeds that come out:
 * acceleration, braking, standing still, turning, loss of control, reversing and the handbrake. A
 * test sets car->input, runs fixed steps of 0.02 s and reads speed, gear, heading or position.
 * Inputs stay as set until a test changes them, so several later phases rely on a pedal still held
 * from an earlier one. speed() is in km/h and without sign, forwardSpeed() in m/s and negative in
 * reverse.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "CarFixture.h"
#include "platform/carkit/DashboardButton.h"
#include "platform/physics/RigidBody.h"

using namespace platform;
using namespace platform::carkit;

namespace {

// Trajectory tests: a change of physics version or tuning that alters how the car drives shows
// here first.
class CarDriving : public cartest::CarFixture {
protected:
    // Leaves the throttle at full, so a test that wants to brake or coast must clear it. On a
    // timeout secondsUntil returns at least 30, which fails the strict comparison; that ASSERT
    // ends this helper only, and the calling test runs on.
    void accelerateTo(float kmh) {
        car->input.throttle = 1;
        ASSERT_LT(secondsUntil([&] { return car->speed() >= kmh; }, 30), 30) << "never reached " << kmh;
    }
    // Heading about +y in degrees, growing to the right, without wrapping.
    float heading() const {
        // With x as the first argument, +z gives 0 and +x gives 90. The result lies between -180
        // and 180, so a test that turns further has to add up the differences between steps.
        const glm::vec3 f = car->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(CarDriving, FullThrottleFromRestFollowsTheReferenceRun) {
    loadCar();
    EXPECT_EQ(car->gear(), 0);
    EXPECT_EQ(car->gearMode(), GearMode::Automatic);
    car->input.throttle = 1;
    const float to100 = secondsUntil([&] { return car->speed() >= 100; }, 20);
    EXPECT_GE(to100, 6.0f);
    EXPECT_LE(to100, 12.0f);
    // The reference run as tuned: 0-100 in about 7.6 s, fourth gear at the top.
    EXPECT_NEAR(to100, 7.6f, 0.4f);
    EXPECT_NEAR(carPosition().z, 110, 8) << "distance covered by 100 km/h";
    EXPECT_NEAR(carPosition().x, 0, 0.05f) << "it runs straight";
    steps(1500);
    EXPECT_NEAR(car->speed(), 178, 3) << "top speed about 180 km/h";
    // Forward gears count from 0, so 3 is fourth gear; reverse is -1.
    EXPECT_EQ(car->gear(), 3);
}

TEST_F(CarDriving, BrakesFrom100ToRestAndStaysThere) {
    loadCar();
    accelerateTo(100);
    const float startZ = carPosition().z;
    car->input.throttle = 0;
    car->input.brake = 1;
    const float stopping = secondsUntil([&] { return car->forwardSpeed() < 0.3f; }, 10);
    EXPECT_LT(stopping, 5.0f);
    // 100 km/h is 27.8 m/s; losing that in 2 s would take about 14 m/s², or 1.4 g.
    EXPECT_GT(stopping, 2.0f) << "no tyre brakes a car that hard";
    EXPECT_LT(carPosition().z - startZ, 70);
    // The brake has to be let go here: held on a standing car, it makes the automatic select
    // reverse.
    car->input.brake = 0;
    steps(100);
    EXPECT_LT(car->speed(), 0.05f) << "standing: the dashboard reads 0";
}

TEST_F(CarDriving, StandingWithNoInputReadsZeroStaysPutAndStillPullsAway) {
    for (bool handbrake : {false, true}) {
        SCOPED_TRACE(handbrake ? "handbrake on" : "no input");
        engine.scenes().unloadAll();
        loadCar();
        car->input.handbrake = handbrake ? 1.0f : 0.0f;
        const glm::vec3 start = carPosition();
        float fastest = 0;
        for (int i = 0; i < 500; ++i) {  // 10 s
            steps(1);
            // The peak is taken after each step, so a brief twitch counts even if the car is still
            // again at the end.
            fastest = std::max(fastest, car->speed());
        }
        EXPECT_LT(fastest, 0.05f) << "the dashboard reads 0 km/h all along";
        EXPECT_NEAR(car->forwardSpeed(), 0, 0.01f);
        EXPECT_LT(glm::distance(carPosition(), start), 0.01f) << "no creep";
        car->input.handbrake = 0;
        car->input.throttle = 1;
        EXPECT_NEAR(secondsUntil([&] { return car->speed() >= 100; }, 20), 7.6f, 0.4f) << "pulls away as ever";
    }
}

TEST_F(CarDriving, AVelocitySetByAScriptReadsAtOnce) {
    loadCar();
    car->body().setVelocity({0, 0, 10});
    // 10 m/s times 3.6 is 36 km/h. No step has run since the velocity was set, so the reading has
    // to come from the body as it is now.
    EXPECT_NEAR(car->speed(), 36, 1e-3f);
    EXPECT_NEAR(car->forwardSpeed(), 10, 1e-4f);
    steps(1);
    ASSERT_GT(car->speed(), 30);
    car->body().setVelocity(glm::vec3(0));
    EXPECT_EQ(car->speed(), 0) << "stopped by a script, not the last step's speed";
}

TEST_F(CarDriving, FullLockAtLowSpeedTurnsACircle) {
    loadCar();
    car->input.throttle = 0.3f;
    car->input.steer = 1;
    glm::vec3 low = carPosition(), high = carPosition();
    float turned = 0, last = heading();
    for (int i = 0; i < 1500; ++i) {
        steps(1);
        float now = heading(), d = now - last;
        // Takes the short way across the jump at 180: going from 179 to -179 gives d = -358, which
        // becomes 2. This holds as long as one step turns the car by less than 180 degrees.
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        turned += d;
        last = now;
        low = glm::min(low, carPosition());
        high = glm::max(high, carPosition());
    }
    EXPECT_GT(turned, 360.0f) << "turning right all the way round";
    EXPECT_LT(high.x - low.x, 30.0f);
    EXPECT_LT(high.z - low.z, 30.0f);
}

TEST_F(CarDriving, WithControlOffItIgnoresInputsAndKeepsRolling) {
    loadCar();
    accelerateTo(60);
    const float before = car->speed();
    const float headingBefore = heading();
    car->setControl(false);
    car->input.brake = 1;
    car->input.steer = 1;
    steps(100);
    EXPECT_LT(car->speed(), before) << "nothing drives it any more";
    EXPECT_GT(car->speed(), 0.85f * before) << "and the brake is ignored: it rolls on";
    EXPECT_NEAR(heading(), headingBefore, 1.0f) << "the steering is ignored";
    car->setControl(true);
    steps(50);
    // The brake was set while control was off and has not been touched since, so giving control
    // back is enough to make it act.
    EXPECT_LT(car->speed(), 0.5f * before) << "control back: the held brake acts";
}

TEST_F(CarDriving, TheReverseButtonBacksTheCarUpOnTheGas) {
    DashboardButton* dashboard = nullptr;
    loadCar([&](Scene& s) { dashboard = &s.create("Dashboard").add<DashboardButton>(); });
    dashboard->vitesR();
    // The button takes the gearbox out of automatic. In this mode the throttle drives the car
    // backwards, whereas the automatic reverses on the brake.
    EXPECT_EQ(car->gearMode(), GearMode::SemiAutomatic);
    car->input.throttle = 1;
    steps(150);
    EXPECT_EQ(car->gear(), -1);
    EXPECT_LT(car->forwardSpeed(), -3.0f);
    EXPECT_LT(carPosition().z, -2.0f);
    EXPECT_LE(car->speed(), car->maxReverseKmh + 1);
    // Drive again: the gas now slows it and then takes it forwards.
    dashboard->vitesD();
    // The throttle is still at full from the reverse run, and these 6 s have to cover both
    // stopping the backward motion and pulling away.
    steps(300);
    EXPECT_EQ(car->gear(), 0);
    EXPECT_GT(car->forwardSpeed(), 3.0f);
}

TEST_F(CarDriving, TheAutomaticBacksUpOnTheBrakeOnceStanding) {
    loadCar();
    car->input.brake = 1;
    steps(100);
    EXPECT_EQ(car->gear(), -1);
    EXPECT_LT(car->forwardSpeed(), -1.0f);
    car->input.brake = 0;
    car->input.throttle = 1;
    steps(150);
    // Not tied to first gear, since the automatic may have shifted up by now.
    EXPECT_GE(car->gear(), 0);
    EXPECT_GT(car->forwardSpeed(), 1.0f);
}

TEST_F(CarDriving, TheHandbrakeLocksTheRearAndSlidesTheTail) {
    // Indexed by the loop's bool: 0 is the turn without the handbrake, 1 the turn with it.
    float yawWith[2] = {};
    for (bool handbrake : {false, true}) {
        SCOPED_TRACE(handbrake ? "handbrake" : "no handbrake");
        engine.scenes().unloadAll();
        loadCar();
        accelerateTo(70);
        car->input.throttle = 0;
        car->input.steer = 0.3f;
        car->input.handbrake = handbrake ? 1.0f : 0.0f;
        const float start = heading();
        steps(50);
        yawWith[handbrake] = heading() - start;
    }
    // The run without the handbrake has the same entry speed and steering, so the ratio separates
    // the slide from ordinary cornering.
    EXPECT_GT(yawWith[1], 1.5f * yawWith[0]) << "the tail steps out";
}

}  // namespace
