// Per-frame costs of the menus' keyboard focus on the real garage: finding what can take the
// focus (every button's centre hit-tested), which the window does each frame while a pad or the
// keys work the menus.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/MenuNavigator.h"
#include "scenes/Scenes.h"

using namespace platform;

namespace {

void BM_FocusCandidatesInTheGarage(benchmark::State& state) {
    Engine engine(Engine::Options{});
    engine.system().setScreenSize(1280, 720);
    scenes::registerAll(engine.scenes());
    engine.scenes().loadNow("Garage");
    engine.frame(1.0f / 60);
    MenuNavigator& keys = engine.scenes().running()->system<MenuNavigator>();
    std::size_t found = 0;
    for (auto _ : state) found = keys.candidates().size();
    state.counters["candidates"] = static_cast<double>(found);
}
BENCHMARK(BM_FocusCandidatesInTheGarage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
