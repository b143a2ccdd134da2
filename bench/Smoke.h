#pragma once
#include <cstdlib>

// The smoke run (bench/smoke, which ctest runs) sets DEVRIYE_BENCH_SMOKE: every benchmark then
// runs briefly, to show it still builds and runs, and its figures mean nothing. A benchmark's
// own fixed count or time passes through these so that the smoke run shrinks it too.
namespace bench {

inline bool smokeRun() { return std::getenv("DEVRIYE_BENCH_SMOKE") != nullptr; }
inline int iterations(int count) { return smokeRun() ? 1 : count; }
inline double minSeconds(double seconds) { return smokeRun() ? 0.001 : seconds; }

}  // namespace bench
