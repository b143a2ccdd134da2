// The player car's handling under the default keys, measured in free drive as the README's
// handling table lists it: each counter is one row (milliseconds, seconds, metres, per cent).
// Not a cost: run it after tuning the car and copy the figures into the README.
#include <benchmark/benchmark.h>

#include "support/HandlingRun.h"

namespace {

void BM_HandlingTable(benchmark::State& state) {
    testsupport::HandlingTable t{};
    for (auto _ : state) {
        platform::Engine engine{platform::Engine::Options{.headless = true}};
        testsupport::HandlingRun run(engine);
        t = run.table();
    }
    state.counters["lock_ms"] = t.lockSeconds * 1000;
    state.counters["centre_ms"] = t.centreSeconds * 1000;
    state.counters["lock_at_100_pct"] = t.lockShareAt100 * 100;
    state.counters["0-100_s"] = t.zeroTo100Seconds;
    state.counters["100-0_s"] = t.brakeSeconds;
    state.counters["100-0_m"] = t.brakeMetres;
    state.counters["coast_80-50_s"] = t.coastSeconds;
    state.counters["circle_at_30_m"] = t.turningCircleMetres;
}
BENCHMARK(BM_HandlingTable)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
