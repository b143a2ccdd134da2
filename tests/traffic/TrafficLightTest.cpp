/*
 * Checks the lights of one junction, first by themselves and then with cars driving up to them.
 * The scenes are built by the city's own builders from the lane graph's approaches to junction (2,
 * 2). A light is read through its lamps and the place of its stop zone, and a car through its
 * speed and its distance to the junction. Each test counts time in frames from the load, so the
 * checks depend on where in the 24 s cycle they fall.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/time/Time.h"
#include "scenes/TrafficLights.h"
#include "traffic/LaneGraph.h"
#include "traffic/TrafficFixture.h"
#include "traffic/TrafficLight.h"

namespace {

using traffic::LaneGraph;
using traffic::TrafficLight;

class TrafficLightTest : public testsupport::TrafficFixture {
protected:
    void TearDown() override { engine.time().setTimeScale(1); }

    // The four approaches of one junction of the city, each with its light as the city builds it.
    platform::Scene& loadJunction() {
        return load([](platform::Scene& s) {
            platform::SceneObject& lights = s.create("Lights");
            int n = 0;
            for (const LaneGraph::Approach& ap : LaneGraph::approaches())
                if (ap.i == 2 && ap.j == 2) scenes::buildTrafficLight(lights, ap, ++n);
        });
    }
    // Reads the light as one letter and checks on the way that both sets of lamps agree and that
    // exactly one colour is lit.
    static char shown(const TrafficLight& l) {
        const bool r = l.red->activeSelf(), y = l.yellow->activeSelf(), g = l.green->activeSelf();
        EXPECT_EQ(r, l.red2->activeSelf());
        EXPECT_EQ(y, l.yellow2->activeSelf());
        EXPECT_EQ(g, l.green2->activeSelf());
        EXPECT_EQ(r + y + g, 1);
        return r ? 'R' : y ? 'Y' : 'G';
    }
    // The comparison is exact on purpose: a zone found anywhere between its two places fails the
    // test.
    static bool zoneIn(const TrafficLight& l) {
        const float z = l.TrafikDur->transform().localPosition().z;
        EXPECT_TRUE(z == TrafficLight::kZoneIn || z == TrafficLight::kZoneOut) << z;
        return z == TrafficLight::kZoneIn;
    }
    // The walk cannot be stopped early, so later matches are passed over. The scene must hold at
    // least one T, as the result is dereferenced.
    template <class T>
    static T& first(platform::Scene& s) {
        T* found = nullptr;
        s.forEachObject([&](platform::SceneObject& o) {
            if (!found) found = o.get<T>();
        });
        return *found;
    }
};

TEST_F(TrafficLightTest, ThePairRunsMirroredTwentyFourSecondCyclesMovingTheZoneOnlyAtGreenAndRed) {
    platform::Scene& s = loadJunction();
    const TrafficLight& avenue = first<traffic::TrafikIsik>(s);
    const TrafficLight& street = first<traffic::GreenFirstTrafficLight>(s);
    struct Row {
        float at;
        char avenue;
        bool avenueIn;
        char street;
        bool streetIn;
    };
    // The avenue is red to 10 s, yellow to 12, green to 22 and yellow to 24, with the street
    // opposite. The zone stays put through yellow: at 10.1 s the avenue's is still in, at 22.1 s
    // still out. The rows from 24.1 s on check that the cycle repeats.
    const Row rows[] = {{1, 'R', true, 'G', false},     {9.9f, 'R', true, 'G', false},  {10.1f, 'Y', true, 'Y', false},
                        {11.9f, 'Y', true, 'Y', false}, {12.1f, 'G', false, 'R', true}, {21.9f, 'G', false, 'R', true},
                        {22.1f, 'Y', false, 'Y', true}, {24.1f, 'R', true, 'G', false}, {34.1f, 'Y', true, 'Y', false},
                        {48.1f, 'R', true, 'G', false}};
    float t = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at);
        // Adding a half rounds to the nearest frame: from 9.9 to 10.1 s is 12 frames, which float
        // error could otherwise cut to 11.
        frames(static_cast<int>((r.at - t) * 60 + 0.5f));
        t = r.at;
        EXPECT_EQ(shown(avenue), r.avenue);
        EXPECT_EQ(zoneIn(avenue), r.avenueIn);
        EXPECT_EQ(shown(street), r.street);
        EXPECT_EQ(zoneIn(street), r.streetIn);
    }
}

TEST_F(TrafficLightTest, AtTimeScaleZeroTheLightsHold) {
    platform::Scene& s = loadJunction();
    const TrafficLight& avenue = first<traffic::TrafikIsik>(s);
    frames(9 * 60);
    engine.time().setTimeScale(0);
    // Longer than a whole cycle. If the clock ran on, the light would be at 39 s, which is 15 s
    // into the cycle and green.
    frames(30 * 60);
    EXPECT_EQ(shown(avenue), 'R');
    engine.time().setTimeScale(1);
    // Makes 11 s of running time, inside the yellow from 10 to 12 s.
    frames(2 * 60);
    EXPECT_EQ(shown(avenue), 'Y');
}

TEST_F(TrafficLightTest, ACarFromEachApproachWaitsOnItsRedAndMovesOffAtGreen) {
    platform::Scene& s = load([](platform::Scene& s) {
        platform::SceneObject& lights = s.create("Lights");
        int n = 0;
        for (const LaneGraph::Approach& ap : LaneGraph::approaches()) {
            if (ap.i != 2 || ap.j != 2) continue;
            scenes::buildTrafficLight(lights, ap, ++n);
            // A car 60 m out in the approaching lane, driving straight through the junction.
            const glm::vec3 lane = ap.stopZone - ap.heading * 50.0f;
            platform::SceneObject& holder = s.create("BotArabaCar" + std::to_string(n));
            scenes::buildTrafficCar(holder, {"Car" + std::to_string(n),
                                             traffic::plan::CarKind::Hatchback,
                                             {1, 0, 0, 1},
                                             {lane, lane + ap.heading * 400.0f},
                                             0,
                                             12});
        }
    });
    struct Watch {
        traffic::Waypoints* car;
        LaneGraph::Approach ap;
    };
    std::vector<Watch> cars;
    int n = 0;
    // Must filter and count just as the loop that built the cars did, since the number in the name
    // is all that ties a car to its approach.
    for (const LaneGraph::Approach& ap : LaneGraph::approaches())
        if (ap.i == 2 && ap.j == 2) cars.push_back({&driver(s, "Car" + std::to_string(++n)), ap});
    ASSERT_EQ(cars.size(), 4u);
    // Measures along the heading only, so the lane's offset to the side does not matter; beyond
    // the junction's centre the value turns negative.
    auto beforeStopLine = [](const Watch& w) {
        const glm::vec3 toJunction = LaneGraph::junction(2, 2) - w.car->object().transform().position();
        return glm::dot(toJunction, w.ap.heading) > traffic::plan::kStopLine;
    };
    // Avenue traffic waits through the first red, street traffic through the second.
    frames(11 * 60);
    for (const Watch& w : cars) {
        SCOPED_TRACE(w.ap.onAvenue ? "avenue" : "street");
        if (w.ap.onAvenue) {
            EXPECT_EQ(w.car->speed, 0);
            EXPECT_TRUE(beforeStopLine(w));
        } else {
            // At up to 12 m/s the 60 m take about 5 s, well within the street's 10 s of green.
            EXPECT_FALSE(beforeStopLine(w)) << "through on green";
        }
    }
    // Now 15 s, three seconds into the avenue's green.
    frames(4 * 60);
    for (const Watch& w : cars) {
        if (w.ap.onAvenue) {
            EXPECT_GT(w.car->speed, 0) << "moves off at green";
        }
    }
    // Send the street cars back to the approach for the street's red.
    for (const Watch& w : cars)
        if (!w.ap.onAvenue) w.car->object().transform().setPosition(w.ap.stopZone - w.ap.heading * 40.0f);
    frames(6 * 60);  // 21 s into the cycle: the street is red until 24 s
    for (const Watch& w : cars)
        if (!w.ap.onAvenue) {
            EXPECT_EQ(w.car->speed, 0);
            EXPECT_TRUE(beforeStopLine(w));
        }
    // Now 26 s, two seconds into the street's next green.
    frames(5 * 60);
    for (const Watch& w : cars) {
        if (!w.ap.onAvenue) {
            EXPECT_GT(w.car->speed, 0);
        }
    }
}

}  // namespace
