/*
 * Sets a rigid body's velocity and checks what the scripts make of it: the angles of two needles,
 * and the pitch and volume of an engine sound. After setVelocity one very short frame lets the
 * scripts read the speed, and only then is the needle or the sound source looked at. Each needle
 * class keeps a reference to its last started needle per engine, so the order in which needles
 * start decides which one turns. The scene's name matters as well, since the speed is not measured
 * in "Garage".
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/EngineFixture.h"
#include "vehicle/EngineSound.h"
#include "vehicle/GostergeObje.h"
#include "vehicle/NeedleGauge.h"

namespace {

using platform::Scene;
using platform::SceneObject;

// A frame too short for a physics step, so a velocity set by the test is what the scripts read.
constexpr float kNoStep = 0.001f;

// Whether the object stands at the world Euler angles (angle, 270, 270).
testing::AssertionResult turnedTo(const SceneObject& o, float angle) {
    const glm::quat expected = platform::Transform::quatFromEuler({angle, 270, 270});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. A match above 1 - 1e-6 allows a difference of about 0.16 degrees.
    const float match = std::abs(glm::dot(o.transform().rotation(), expected));
    if (match > 1 - 1e-6f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "euler " << o.transform().eulerAngles().x << " "
                                       << o.transform().eulerAngles().y << " " << o.transform().eulerAngles().z;
}

class InstrumentsTest : public testsupport::EngineFixture {
protected:
    // A car with the speed measurement and the two needles, in a scene of the given name.
    Scene& loadCar(const std::string& sceneName) {
        Scene& s = load(
            [](Scene& s) {
                SceneObject& car = s.create("Car");
                car.add<platform::RigidBody>();
                car.add<vehicle::GostergeObje>();
                s.create("Needle1").add<vehicle::Gosterge>();
                s.create("Needle2").add<vehicle::Gosterge2>();
            },
            sceneName);
        // Lets the scripts start, so that the needles are registered before a test sets a
        // velocity.
        frames(1, kNoStep);
        return s;
    }
    void drive(Scene& s, glm::vec3 velocity) {
        s.findAny("Car")->get<platform::RigidBody>()->setVelocity(velocity);
        frames(1, kNoStep);
    }
};

// Both needles sweep 540.8 degrees, from 227.8 down to -313, the first over 200 m/s and the second
// over 600. At 100 m/s they have therefore turned by 270.4 and 90.1333 degrees. The speed is the
// length of the velocity, so (60, 0, -80) also counts as 100, and a speed past the range leaves
// the needle at -313.
TEST_F(InstrumentsTest, NeedlesShowTheSpeedInMetresPerSecondOnTheirRanges) {
    Scene& s = loadCar("OyunYedek");
    struct Case {
        glm::vec3 velocity;
        float first;
        float second;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0, 0}, 227.8f, 227.8f},
        {{0, 0, 100}, 227.8f - 270.4f, 227.8f - 90.1333f},       // 100 m/s, whatever the direction
        {{60, 0, -80}, 227.8f - 270.4f, 227.8f - 90.1333f},
        {{0, 0, 200}, -313, 227.8f - 180.2667f},
        {{0, 0, 250}, -313, 227.8f - 225.3333f},                 // past the first needle's end stop
        {{0, 0, 900}, -313, -313},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << " " << c.velocity.z);
        drive(s, c.velocity);
        EXPECT_TRUE(turnedTo(*s.findAny("Needle1"), c.first));
        EXPECT_TRUE(turnedTo(*s.findAny("Needle2"), c.second));
    }
}

// In this scene the measuring script ends up disabled, so the needle must keep exactly the
// rotation it had, which is why the comparison has no tolerance.
TEST_F(InstrumentsTest, InTheGarageTheSpeedIsNeverMeasured) {
    Scene& s = loadCar("Garage");
    EXPECT_FALSE(s.findAny("Car")->get<vehicle::GostergeObje>()->enabled());
    const glm::quat before = s.findAny("Needle1")->transform().rotation();
    drive(s, {0, 0, 100});
    EXPECT_EQ(s.findAny("Needle1")->transform().rotation(), before);
}

// The class's needle is the one that started last; a destroyed or unloaded one is left alone.
TEST_F(InstrumentsTest, ShowSpeedTurnsTheLastStartedNeedleOnly) {
    Scene& s = loadCar("OyunYedek");
    SceneObject& later = s.create("Later");
    later.add<vehicle::Gosterge>();
    frames(1, kNoStep);
    EXPECT_EQ(vehicle::Gosterge::classValues(engine).thisSpeedo.get(), later.get<vehicle::Gosterge>());
    vehicle::Gosterge::ShowSpeed(engine, 100, 0, 200);
    // 100 is half of the range 0 to 200, so the needle has made half of its sweep: 227.8 - 270.4 =
    // -42.6.
    EXPECT_TRUE(turnedTo(later, -42.6f));
    EXPECT_FALSE(turnedTo(*s.findAny("Needle1"), -42.6f));

    later.destroy();
    frames(1, kNoStep);
    // Needle1 is still in the scene but does not take the destroyed needle's place; the reference
    // stays empty.
    EXPECT_FALSE(vehicle::Gosterge::classValues(engine).thisSpeedo);
    vehicle::Gosterge::ShowSpeed(engine, 100, 0, 200);  // no needle: nothing to turn, nothing breaks

    load([](Scene& s) { s.create("Empty"); }, "Other");
    EXPECT_FALSE(vehicle::Gosterge2::classValues(engine).thisSpeedo) << "the needles went with their scene";
    vehicle::Gosterge2::ShowSpeed(engine, 100, 0, 600);
}

// The arguments are the speed and the two ends of the range. With both ends at 10 there is no
// width to divide by, and -5 lies below the range; both must give the starting angle.
TEST_F(InstrumentsTest, AnEmptyRangeShowsItsLowEnd) {
    EXPECT_FLOAT_EQ(vehicle::Gosterge::classValues(engine).angleFor(50, 10, 10), 227.8f);
    EXPECT_FLOAT_EQ(vehicle::Gosterge::classValues(engine).angleFor(-5, 0, 200), 227.8f);
}

class CarSoundNewTest : public testsupport::EngineFixture {
protected:
    vehicle::EngineSound* sound = nullptr;
    platform::RigidBody* body = nullptr;

    void SetUp() override {
        Scene& s = load([](Scene& s) {
            SceneObject& car = s.create("Car");
            auto& c = car.add<vehicle::EngineSound>();
            c.Ship = car.add<platform::RigidBody>();
            auto& motor = car.addChild("Engine").add<platform::SoundSource>();
            // Neither pedal call sets 0.5, so the later readings of 0.8 and 0.6 cannot be mistaken
            // for the starting volume.
            motor.setVolume(0.5f);
            c.Motor = motor;
        });
        frames(1, kNoStep);
        sound = s.findAny("Car")->get<vehicle::EngineSound>();
        body = s.findAny("Car")->get<platform::RigidBody>();
    }
    // The body's velocity is in metres per second, so km/h are divided by 3.6: 75 km/h becomes
    // about 20.83.
    void driveAt(float kmh) {
        body->setVelocity({0, 0, kmh / 3.6f});
        frames(1, kNoStep);
    }
};

TEST_F(CarSoundNewTest, PitchRisesWithSpeedAndTheGasPedalSetsTheVolume) {
    struct Case {
        float kmh;
        float pitch;
    };
    // The expected pitch is 1 + speed / 75, so 30 km/h gives 1 + 0.4 = 1.4 and 150 km/h gives 3.
    for (const Case& c : {Case{0, 1}, Case{75, 2}, Case{150, 3}, Case{30, 1.4f}}) {
        SCOPED_TRACE(c.kmh);
        driveAt(c.kmh);
        EXPECT_NEAR(sound->currentSpeed, c.kmh, 1e-3);
        EXPECT_NEAR(sound->Motor->pitch(), c.pitch, 1e-5);
    }
    sound->GazBas();
    EXPECT_FLOAT_EQ(sound->Motor->volume(), 0.8f);
    driveAt(150);
    EXPECT_NEAR(sound->Motor->pitch(), 3, 1e-5) << "the pitch follows the speed with the gas held";
    EXPECT_FLOAT_EQ(sound->Motor->volume(), 0.8f);
    sound->GazBasNO();
    EXPECT_FLOAT_EQ(sound->Motor->volume(), 0.6f);
    // Slowing down after the release lowers the pitch to 1 + 75 / 75 = 2 but leaves the volume
    // alone: speed and pedal act on separate properties.
    driveAt(75);
    EXPECT_NEAR(sound->Motor->pitch(), 2, 1e-5);
    EXPECT_FLOAT_EQ(sound->Motor->volume(), 0.6f);
}

}  // namespace
