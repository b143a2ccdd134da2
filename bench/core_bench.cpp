// Per-frame costs of the scene model: script dispatch and lookups.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"

using namespace platform;

namespace {

// A script doing a little real work every frame, like a needle or a lamp would.
class Spinner final : public Script {
public:
    std::string_view className() const override { return "Spinner"; }
    float angle = 0;

protected:
    void frame() override { angle += 90.0f * time().deltaTime(); }
};

void buildSpinners(Scene& s, int count) {
    for (int i = 0; i < count; ++i) s.create("S" + std::to_string(i)).add<Spinner>();
}

// 5,000 active objects with one script each; reported per script.
void BM_FrameDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine(Engine::Options{});
    engine.scenes().add("Bench", [count](Scene& s) { buildSpinners(s, count); });
    engine.scenes().loadNow("Bench");
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["s_per_script"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Find by path at depth 5 among 5,000 objects: 1,000 roots, each a chain of five.
void BM_FindByPath(benchmark::State& state) {
    Engine engine(Engine::Options{});
    engine.scenes().add("Bench", [](Scene& s) {
        for (int r = 0; r < 1000; ++r) {
            SceneObject* o = &s.create("Root" + std::to_string(r));
            for (int d = 1; d < 5; ++d) o = &o->addChild("Level" + std::to_string(d));
        }
    });
    engine.scenes().loadNow("Bench");
    Scene& scene = *engine.scenes().running();
    const std::string path = "Root999/Level1/Level2/Level3/Level4";
    for (auto _ : state) benchmark::DoNotOptimize(scene.find(path));
}
BENCHMARK(BM_FindByPath)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
