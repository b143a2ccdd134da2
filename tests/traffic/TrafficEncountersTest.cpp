#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "police/Tutuklanma.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "traffic/PatrolDrive.h"

namespace {

namespace names = core::names;

// What a player patrolling the middle of the city meets in two minutes from the free-drive
// start: the different traffic cars that come within 25 m, and the first moment one is in the
// pull-over sensor, and the longest a car stayed in it. The traffic runs the same on every run,
// so each seed draws the player: when they set off (up to 5 s after the start, reading the
// screen) and their town speed (36 to 50 km/h), which shifts where the lap meets the lights
// and the cars. The table it prints is the measure; rerun it with
//   build/devriye_tests --gtest_filter='TrafficEncounters.*'
class TrafficEncounters : public testsupport::EngineFixture {
protected:
    struct Patrol {
        float setOff;
        float cruise;  // metres per second
        int carsMet;
        float firstInRange;  // seconds from the start, or -1: never
        float longestInRange;
        int mostAwake;
        float meanAwake;
    };

    Patrol patrol(int seed) {
        engine.random().seed(static_cast<std::uint64_t>(seed));
        Patrol p{};
        p.setOff = engine.random().range(0.0f, 5.0f);
        p.cruise = engine.random().range(10.0f, 14.0f);
        p.firstInRange = -1;
        engine.prefs().writeInt("StartGO", 1);
        engine.prefs().writeInt("KontrollerFirst", 1);
        engine.prefs().writeInt("RateUs", 5);
        EXPECT_TRUE(engine.scenes().loadNow(std::string(names::kWorldScene)));
        platform::Scene& world = *engine.scenes().running();
        testsupport::PatrolDrive drive(world, p.cruise);
        const auto& sensor =
            *world.findAny(names::policeCarPath(1) + "/" + std::string(names::kSensorName))->get<police::Tutuklanma>();
        std::vector<const platform::SceneObject*> cars;
        for (std::string_view name : names::kTrafficCarNames)
            cars.push_back(world.findAny(names::trafficCarPath(name)));

        std::set<const platform::SceneObject*> met;
        constexpr int kFrames = 120 * 60;
        constexpr float dt = 1.0f / 60;
        long awakeFrames = 0;
        float inRange = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (static_cast<float>(frame) * dt > p.setOff) drive.step(dt);
            engine.frame(dt);
            int awake = 0;
            for (const platform::SceneObject* car : cars) {
                if (!car->activeInHierarchy()) continue;
                ++awake;
                if (glm::distance(car->transform().position(), drive.position()) < 25) met.insert(car);
            }
            awakeFrames += awake;
            p.mostAwake = std::max(p.mostAwake, awake);
            inRange = sensor.botAraba ? inRange + dt : 0;
            p.longestInRange = std::max(p.longestInRange, inRange);
            if (p.firstInRange < 0 && sensor.botAraba) p.firstInRange = static_cast<float>(frame) * dt;
        }
        p.carsMet = static_cast<int>(met.size());
        p.meanAwake = static_cast<float>(awakeFrames) / kFrames;
        return p;
    }
};

TEST_F(TrafficEncounters, APatrolMeetsTenCarsAndOneInPullOverRangeWithinAMinute) {
    scenes::registerAll(engine.scenes());
    std::vector<Patrol> runs;
    std::printf(
        "seed  sets off  km/h  cars within 25 m  first in pull-over range  longest in it  cars awake (most, mean)\n");
    for (int seed = 1; seed <= 5; ++seed) {
        runs.push_back(patrol(seed));
        const Patrol& p = runs.back();
        std::printf("%4d  %6.1f s  %4.0f  %16d  %22.1f s  %11.1f s  %d, %.1f\n", seed, p.setOff, p.cruise * 3.6f,
                    p.carsMet, p.firstInRange, p.longestInRange, p.mostAwake, p.meanAwake);
    }
    auto median = [&](auto field) {
        std::vector<float> v;
        for (const Patrol& p : runs) v.push_back(static_cast<float>(p.*field));
        std::nth_element(v.begin(), v.begin() + 2, v.end());
        return v[2];
    };
    const float carsMet = median(&Patrol::carsMet), firstInRange = median(&Patrol::firstInRange);
    std::printf("median: %g cars within 25 m, first in pull-over range after %g s\n", carsMet, firstInRange);
    EXPECT_GE(carsMet, 10);
    EXPECT_GE(firstInRange, 0);
    EXPECT_LE(firstInRange, 60);
}

}  // namespace
