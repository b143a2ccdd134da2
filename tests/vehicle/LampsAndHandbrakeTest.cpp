/*
 * Tests the brake and reverse lamps, and the smoke and screech of the handbrake. The lamp tests
 * store a car index before the scene loads, because it decides which lamps FrenSystem switches,
 * and then read those lamps by their scene paths. The handbrake tests remove the body that the
 * speed is measured from and write the speed directly. They then run a frame before pulling the
 * brake, since the smoke depends on the speed that the last frame saw.
 */
#include <gtest/gtest.h>

#include "core/SceneNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "scenes/PoliceCarModel.h"
#include "support/EngineFixture.h"
#include "vehicle/FrenSystem.h"
#include "vehicle/Handbrake.h"

namespace {

namespace names = core::names;

class FrenSystemTest : public testsupport::EngineFixture {
protected:
    // Four police cars whose lamps start switched off, and a FrenSystem whose scene references
    // point at a spare set of lamps.
    platform::Scene& loadCars(int whichCar) {
        engine.prefs().writeInt("whichCar", whichCar);
        platform::Scene& s = load([](platform::Scene& s) {
            auto& parent = s.create("Cars").addChild("test");
            for (int n = 1; n <= 4; ++n) {
                auto& car = parent.addChild("PoliceCar" + std::to_string(n));
                scenes::buildPoliceCarModel(car);
                car.setActive(n == 1);
            }
            auto& f = s.create("Brakes").add<vehicle::FrenSystem>();
            auto& spare = s.create("Spare");
            // Lamps that belong to no car let a test tell whether FrenSystem took over a car's
            // lamps or kept these references.
            f.solFren = &spare.addChild("L");
            f.sagFren = &spare.addChild("R");
            f.solReverse = &spare.addChild("RL");
            f.sagReverse = &spare.addChild("RR");
        });
        frames(1);
        fren = s.findAny("Brakes")->get<vehicle::FrenSystem>();
        return s;
    }
    bool lit(platform::Scene& s, int car, std::string_view lamp) {
        // Reads the lamp's own switch and not its state in the hierarchy, because every car but
        // the first is set inactive when the scene is built.
        return s.findAny(names::policeCarPath(car) + "/" + names::lampPath(lamp))->activeSelf();
    }
    vehicle::FrenSystem* fren = nullptr;
};

TEST_F(FrenSystemTest, BrakeAndReverseLightTheLampsOfTheCarWhichCarNames) {
    for (int whichCar : {0, 2}) {
        SCOPED_TRACE(whichCar);
        platform::Scene& s = loadCars(whichCar);
        // The stored index counts from 0 and the cars from 1, so a stored 2 means PoliceCar3.
        const int n = whichCar + 1;
        fren->BrakeON();
        EXPECT_TRUE(lit(s, n, names::kLampSolFren));
        EXPECT_TRUE(lit(s, n, names::kLampSagFren));
        EXPECT_FALSE(lit(s, n, names::kLampReverseSol));
        fren->ReverseON();
        EXPECT_TRUE(lit(s, n, names::kLampReverseSag));
        fren->BrakeOFF();
        fren->ReverseOFF();
        for (std::string_view lamp :
             {names::kLampSolFren, names::kLampSagFren, names::kLampReverseSol, names::kLampReverseSag})
            EXPECT_FALSE(lit(s, n, lamp));
    }
}

// Index 7 names none of the four cars, so the brake must light the spare lamp and leave car 1
// dark.
TEST_F(FrenSystemTest, AnIndexOutsideTheCarsKeepsTheScenesLamps) {
    platform::Scene& s = loadCars(7);
    platform::SceneObject& spare = *s.findAny("Spare/L");
    // Put out first, so that finding it lit afterwards proves that BrakeON switched it.
    spare.setActive(false);
    fren->BrakeON();
    EXPECT_TRUE(spare.activeSelf());
    EXPECT_FALSE(lit(s, 1, names::kLampSolFren));
}

class HandbrakeTest : public testsupport::EngineFixture {
protected:
    vehicle::Handbrake* handbrake = nullptr;
    platform::SceneObject* smoke = nullptr;

    void SetUp() override {
        platform::Scene& s = load([](platform::Scene& s) {
            auto& car = s.create("Car");
            auto& h = car.add<vehicle::Handbrake>();
            h.Car = &car.add<platform::RigidBody>();
            h.Burnout = &s.create("Smoke");
            h.BurnoutSound = &s.create("Screech").add<platform::SoundSource>();
            s.findAny("Smoke")->setActive(false);
        });
        frames(1);
        handbrake = s.findAny("Car")->get<vehicle::Handbrake>();
        smoke = s.findAny("Smoke");
    }
};

// The smoke decision uses the speed of the last frame; the volume curve is clamped by the source.
TEST_F(HandbrakeTest, SmokeOnlyAbove30AndScreechFollowsTheSpeed) {
    struct Case {
        float kmh;
        bool smoke;
        float volume;
    };
    // The volume is speed / 75 - 0.3, held between 0 and 1. At 22.5 that is exactly 0, at 30 it is
    // 0.1, at 97.5 it reaches 1, and 150 would give 1.7 and is cut to 1. The smoke needs more than
    // 30, so 30 itself gives none while the screech can already be heard.
    const Case cases[] = {{0, false, 0},    {22.5f, false, 0}, {30, false, 0.1f}, {30.1f, true, 30.1f / 75 - 0.3f},
                          {97.5f, true, 1}, {150, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        handbrake->Car = nullptr;  // the speed is given directly, not measured
        handbrake->currentSpeed = c.kmh;
        frames(1);
        handbrake->HandBrakeOn();
        EXPECT_EQ(smoke->activeSelf(), c.smoke);
        EXPECT_TRUE(handbrake->BurnoutSound->isPlaying());
        EXPECT_NEAR(handbrake->BurnoutSound->volume(), c.volume, 1e-5);
        handbrake->HandBrakeOff();
        // Both effects must end within the HandBrakeOff call itself; no frame runs in between.
        EXPECT_FALSE(smoke->activeSelf());
        EXPECT_FALSE(handbrake->BurnoutSound->isPlaying());
    }
}

// At 60 the volume is 60 / 75 - 0.3 = 0.5, and at 90 it would be 0.9. An unchanged value after the
// second frame shows that ok stops the update.
TEST_F(HandbrakeTest, OkFreezesTheScreechVolume) {
    handbrake->Car = nullptr;
    handbrake->currentSpeed = 60;
    frames(1);
    const float before = handbrake->BurnoutSound->volume();
    handbrake->ok = true;
    handbrake->currentSpeed = 90;
    frames(1);
    EXPECT_FLOAT_EQ(handbrake->BurnoutSound->volume(), before);
}

}  // namespace
