/*
 * Checks how a traffic car brakes, stops, speeds up, sounds its horn and sleeps. Each test puts
 * one or two cars on a straight lane, mostly with a tagged box in the way, and wakes them with
 * driver(), without which they would stay asleep. It then runs frames and compares speed and place
 * with values worked out from 25 per second of braking and 2 per second of speeding up.
 */
#include <gtest/gtest.h>

#include "core/SceneNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/Engine.h"
#include "platform/time/Time.h"
#include "traffic/TrafficFixture.h"

namespace {

using traffic::Waypoints;

class WaypointsTest : public testsupport::TrafficFixture {
protected:
    void TearDown() override { engine.time().setTimeScale(1); }
};

// The tag decides and its case counts: "botcar" does not brake the car though "BotCar" does. A
// stop cause may be solid or a trigger, as TrafikDur shows.
TEST_F(WaypointsTest, BrakesForTheFiveStopTagsOnlyAndDrivesOnWhenTheCauseLeaves) {
    struct Case {
        const char* tag;
        bool trigger;
        bool brakes;
    };
    // A trigger that rides on the player's car carries a tag of its own, and changes nothing.
    const Case cases[] = {{"BotCar", false, true},    {"Oyuncu", false, true},      {"Player", false, true},
                          {"Human", false, true},     {"TrafikDur", true, true},    {"botcar", false, false},
                          {"Untagged", false, false}, {"BotCarEnable", true, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::string scene = "Tags" + std::to_string(n++);
        platform::Scene& s = load(
            [&](platform::Scene& s) {
                car(s, "Car", 0);
                cause(s, c.tag, 8, c.trigger);
            },
            scene);
        Waypoints& d = driver(s, "Car");
        frames(60);
        EXPECT_EQ(d.speed == 0, c.brakes);
        // The car's nose is 2.3 m ahead of its centre and the box at 8 has its near face at 7.5.
        if (!c.brakes) continue;
        // Standing short of the cause.
        EXPECT_LT(x(d) + 2.3f, 7.5f);
        s.findAny(std::string("Cause") + c.tag)->setActive(false);
        frames(60);
        EXPECT_FALSE(d.brakingRequested());
        // Of the 60 frames the first goes to noticing the exit, so 59 add 2/60 each: about 1.97.
        EXPECT_NEAR(d.speed, 2 - 2.0f / 60, 0.05f) << "speeds up at 2 per second from the frame after the exit";
    }
}

TEST_F(WaypointsTest, BrakesAt25FromTheFrameAfterTheRequestAndStopsAtZero) {
    platform::Scene& s = load([](platform::Scene& s) {
        car(s, "Car", 0, 12);
        cause(s, "BotCar", 9.9f);
    });
    Waypoints& d = driver(s, "Car");
    // The sensor reaches 9.6 m past the car's centre; the cause's near face at 9.4 is inside
    // from the first physics step on.
    for (int n = 0; n < 3 && !d.brakingRequested(); ++n) frames(1);
    ASSERT_TRUE(d.brakingRequested());
    EXPECT_FLOAT_EQ(d.speed, 12) << "the request is braked on in the next frame";
    frames(1);
    EXPECT_NEAR(d.speed, 12 - 25.0f / 60, 1e-4f);
    // From 12, at 25/60 a frame, the car needs 29 frames to stop. This makes 31, which would give
    // about -0.9 if the speed were not held at zero.
    frames(30);
    EXPECT_EQ(d.speed, 0);
    EXPECT_TRUE(d.wheelsStopped());
}

TEST_F(WaypointsTest, StopsAboutACarLengthBehindAnotherAndIgnoresASensorOverItsTail) {
    platform::Scene& s = load([](platform::Scene& s) {
        car(s, "Front", 20);
        car(s, "Back", 0);
    });
    Waypoints& front = driver(s, "Front");
    Waypoints& back = driver(s, "Back");
    front.ArabayiDurdur();
    frames(180);
    // The centres are one car length, 4.6 m, further apart than the bumpers.
    const float gap = x(front) - x(back) - 4.6f;
    EXPECT_EQ(back.speed, 0);
    EXPECT_GT(gap, 2);
    EXPECT_LT(gap, 7);
    EXPECT_FALSE(front.brakingRequested()) << "the sensor over its tail is not a stop cause";
    // It drives off; the one behind follows once it is clear.
    front.ArabaHareketEt();
    frames(240);
    EXPECT_GT(back.speed, 0);
    EXPECT_NEAR(front.speed, 8, 1e-4f);
}

TEST_F(WaypointsTest, TheHornSoundsOnADrawOfZeroOnlyOncePerEntry) {
    engine.random().seed(3);
    platform::Scene& s = load([](platform::Scene& s) {
        car(s, "Car", 0);
        cause(s, std::string(core::names::kTagPlayer), 6);
    });
    Waypoints& d = driver(s, "Car");
    platform::SceneObject& player = *s.findAny("CausePlayer");
    int zeros = 0, ones = 0;
    for (int entry = 0; entry < 12; ++entry) {
        // Read before the box appears, so the difference counts this entry alone. For the first
        // entry the box is active from the load, and the car meets it in the frames run here.
        const std::uint32_t before = d.horn->playCount();
        player.setActive(true);
        frames(30);  // staying in the sensor draws nothing more
        const std::uint32_t played = d.horn->playCount() - before;
        EXPECT_EQ(played, d.sayi == 0 ? 1u : 0u) << "entry " << entry;
        (d.sayi == 0 ? zeros : ones)++;
        player.setActive(false);
        // Lets the car register the exit; otherwise the next activation might not count as a new
        // entry.
        frames(2);
    }
    // Both outcomes must have come up in the twelve draws, or one half of the check above would
    // have tested nothing.
    EXPECT_GT(zeros, 0);
    EXPECT_GT(ones, 0);
}

TEST_F(WaypointsTest, PullOverOperationsHoldTheCarAndReleaseItToEight) {
    platform::Scene& s = load([](platform::Scene& s) { car(s, "Car", 0, 20); });
    Waypoints& d = driver(s, "Car");
    d.speed = 20;
    d.ArabayiDurdur();
    const float at = x(d);
    frames(120);
    EXPECT_EQ(d.speed, 0);
    // The stop is immediate: braking from 20 at 25 per second would have carried the car about 8 m
    // further.
    EXPECT_FLOAT_EQ(x(d), at);
    d.TekeriDurdur();
    EXPECT_TRUE(d.wheelsStopped());
    d.TekeriHareketEt();
    EXPECT_FALSE(d.wheelsStopped());
    d.ArabaHareketEt();
    frames(4 * 60);
    EXPECT_NEAR(d.speed, 8, 2.0f / 60) << "4 s at 2 per second, passing 8 by less than a frame's gain";
    // Ten more seconds would be enough to climb back to 20 if the old top speed had been restored.
    frames(600);
    EXPECT_NEAR(d.speed, 8, 1e-4f) << "not back to the earlier top speed";
    // A top speed lowered below the speed cuts it at once, without braking.
    d.maxSpeed = 5;
    // One frame of braking would only take off about 0.4; the cut from 8 to 5 has to be complete
    // here.
    frames(1);
    EXPECT_FLOAT_EQ(d.speed, 5);
}

TEST_F(WaypointsTest, AtTimeScaleZeroNothingMovesOrTurns) {
    platform::Scene& s = load([](platform::Scene& s) { car(s, "Car", 0); });
    Waypoints& d = driver(s, "Car");
    // Gets the car moving first, since a car that stood still anyway would prove nothing.
    frames(10);
    const glm::vec3 at = d.object().transform().position();
    const glm::quat facing = d.object().transform().rotation();
    const float speed = d.speed;
    engine.time().setTimeScale(0);
    frames(60);
    EXPECT_EQ(d.object().transform().position(), at);
    EXPECT_EQ(d.object().transform().rotation(), facing);
    EXPECT_EQ(d.speed, speed);
}

// An exit that happens while the car is asleep is not reported to it, so a cause remembered across
// the sleep would hold the car for good. Speed, place and route index, by contrast, must survive.
TEST_F(WaypointsTest, ASleepingCarKeepsItsStateAndAWokenOneForgetsACauseThatLeftMeanwhile) {
    platform::Scene& s = load([](platform::Scene& s) {
        car(s, "Car", 0);
        cause(s, "Human", 9);
    });
    Waypoints& d = driver(s, "Car");
    platform::SceneObject& carObject = d.object();
    frames(60);
    ASSERT_EQ(d.speed, 0);
    // Asleep, it hears nothing of the cause walking away.
    carObject.setActive(false);
    s.findAny("CauseHuman")->transform().setPosition({0, 0, 50});
    frames(60);
    carObject.setActive(true);
    frames(60);
    EXPECT_GT(d.speed, 0) << "woken, it drives on";

    // Asleep while driving: speed, place and route index are kept.
    const int index = d.currentWaypoint();
    const float speed = d.speed, at = x(d);
    carObject.setActive(false);
    frames(120);
    EXPECT_EQ(d.speed, speed);
    EXPECT_EQ(x(d), at);
    carObject.setActive(true);
    frames(1);
    EXPECT_EQ(d.currentWaypoint(), index);
    // Moving ahead in the very first frame shows that the car carries on from the speed it kept.
    EXPECT_GT(x(d), at);
}

}  // namespace
