// The traffic's costs: the waypoint law per follower, a thousand traffic cars with their stop
// sensors per frame of simulation, and a frame of free drive in the real city.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/TrafficCars.h"
#include "traffic/WaypointLaw.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRoutePoints = 16;

// A square loop of 16 points, 40 m a side, offset per follower.
std::vector<glm::vec3> loopAt(int i) {
    // NOLINTNEXTLINE(bugprone-integer-division): a whole grid row is meant
    const glm::vec3 o{static_cast<float>(i % 40) * 50, 0, static_cast<float>(i / 40) * 50};
    std::vector<glm::vec3> points;
    for (int k = 0; k < kRoutePoints; ++k) {
        const float s = static_cast<float>(k % 4) * 10;
        const glm::vec3 corner[4] = {{0, 0, s}, {s, 0, 40}, {40, 0, 40 - s}, {40 - s, 0, 0}};
        points.push_back(o + corner[k / 4]);
    }
    return points;
}

// The law alone, on followers in a scene that never runs: reported per follower and frame.
void BM_WaypointLaw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene("Law", 0);
    std::vector<SceneObject*> followers;
    std::vector<std::vector<Ref<SceneObject>>> routes(static_cast<std::size_t>(count));
    std::vector<int> current(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        followers.push_back(&scene.create("F" + std::to_string(i)));
        for (glm::vec3 p : loopAt(i)) {
            SceneObject& wp = scene.create("W");
            wp.transform().setPosition(p);
            routes[static_cast<std::size_t>(i)].emplace_back(wp);
        }
        followers.back()->transform().setPosition(loopAt(i)[0]);
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < followers.size(); ++i)
            traffic::WaypointLaw::follow(followers[i]->transform(), routes[i], current[i], 1.5f, 13 * kFrame,
                                         4 * kFrame);
    state.counters["s_per_follower"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaypointLaw)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same moves on bare vectors: the floor the law is measured against.
void BM_WaypointBareLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<glm::vec3> at(static_cast<std::size_t>(count));
    std::vector<glm::quat> facing(static_cast<std::size_t>(count), glm::quat(1, 0, 0, 0));
    std::vector<std::vector<glm::vec3>> routes;
    std::vector<int> current(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        routes.push_back(loopAt(i));
        at[static_cast<std::size_t>(i)] = routes.back()[0];
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < at.size(); ++i) {
            int& c = current[i];
            if (glm::distance(at[i], routes[i][static_cast<std::size_t>(c)]) < 1.5f) c = (c + 1) % kRoutePoints;
            const glm::vec3 to = routes[i][static_cast<std::size_t>(c)] - at[i];
            const float d = glm::length(to), step = 13 * kFrame;
            if (d > 0) at[i] += d <= step ? to : to * (step / d);
            const glm::quat look = glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0, 1, 0));
            facing[i] = glm::normalize(facing[i] * (1 - 4 * kFrame) + look * (4 * kFrame));
            benchmark::DoNotOptimize(facing[i]);
        }
    state.counters["s_per_follower"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaypointBareLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A thousand traffic cars of the real builder, each on its own loop with its stop sensor, awake:
// one frame of simulation (the frame updates and, on average, 0.83 physics steps).
void BM_ThousandTrafficCars(benchmark::State& state) {
    Engine engine(Engine::Options{});
    engine.scenes().add("Traffic", [](Scene& s) {
        SceneObject& cars = s.create("BotCars");
        for (int i = 0; i < 1000; ++i) {
            SceneObject& holder = cars.addChild("BotAraba" + std::to_string(i));
            scenes::buildTrafficCar(holder, {"Car" + std::to_string(i),
                                             traffic::plan::CarKind::Saloon,
                                             {1, 1, 1, 1},
                                             loopAt(i),
                                             0.1f * static_cast<float>(i % 10),
                                             13});
        }
    });
    engine.scenes().loadNow("Traffic");
    Scene& scene = *engine.scenes().running();
    scene.forEachObject([](SceneObject& o) {
        if (o.tag() == core::names::kTagTutuklananCar) o.setActive(true);
    });
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    for (auto _ : state) engine.frame(kFrame);
}
BENCHMARK(BM_ThousandTrafficCars)->Unit(benchmark::kMicrosecond);

// One frame of free drive in the real city with the player standing at the start (no renderer):
// ten minutes of game time cost 36,000 of these.
void BM_FreeDriveFrame(benchmark::State& state) {
    Engine engine(Engine::Options{});
    scenes::registerAll(engine.scenes());
    engine.prefs().writeInt("StartGO", 1);
    engine.prefs().writeInt("KontrollerFirst", 1);
    engine.prefs().writeInt("RateUs", 5);
    engine.scenes().loadNow(std::string(core::names::kWorldScene));
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    for (auto _ : state) engine.frame(kFrame);
    // Game seconds per second of CPU: the headless runner's speed against real time.
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FreeDriveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
