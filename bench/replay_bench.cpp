// What recording a run costs and takes: the recorder's work in a frame of free drive in the real
// city against the frame itself, and the bytes a minute of that driving takes in a replay file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Smoke.h"
#include "app/RunReplays.h"
#include "core/GameClips.h"
#include "core/SceneNames.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;

// A free drive with traffic, recorded as the game records it.
void startFreeDrive(Engine& engine) {
    core::registerGameClips();
    scenes::registerAll(engine.scenes());
    app::RunReplays::attach(engine);
    engine.tape().onRunEnded = nullptr;
    engine.prefs().writeInt("StartGO", 1);
    engine.prefs().writeInt("KontrollerFirst", 1);
    engine.prefs().writeInt("RateUs", 5);
    engine.scenes().loadNow(std::string(core::names::kWorldScene));
}

// The driver's hands: the throttle held, the wheel turned one way and the other every few seconds.
void steer(Engine& engine, long frame) {
    Scene& scene = *engine.scenes().running();
    if (frame == 0) carkit::DesktopControls::set(scene, &carkit::CarInput::throttle, 0.8f);
    if (frame % 180 == 0)
        carkit::DesktopControls::set(scene, &carkit::CarInput::steer, (frame / 180) % 3 * 0.4f - 0.4f);
}

double secondsPerFrame(Engine& engine, int frames) {
    const Clock::time_point t = Clock::now();
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    return std::chrono::duration<double>(Clock::now() - t).count() / frames;
}

// The recorder's own work a frame (its frame, step and sample hooks, as often as a 1/60 s frame
// runs them), beside what the whole frame costs: share_of_frame is the recording's share.
void BM_RecordingShareOfAFrame(benchmark::State& state) {
    Engine engine(Engine::Options{});
    startFreeDrive(engine);
    for (long i = 0; i < 60; ++i) {
        steer(engine, i);
        engine.frame(kFrame);
    }
    const double frame = secondsPerFrame(engine, bench::iterations(600));
    replay::RunTape& tape = engine.tape();
    Scene& scene = *engine.scenes().running();
    long frames = 0;
    const Clock::time_point t = Clock::now();
    for (auto _ : state) {
        tape.frameBegins(kFrame);
        // Five steps to six frames at 1/60 s.
        if (frames % 6 != 5) {
            tape.stepBegins(scene);
            tape.stepEnded(scene);
        }
        tape.frameEnded();
        ++frames;
    }
    const double recording = std::chrono::duration<double>(Clock::now() - t).count() / static_cast<double>(frames);
    state.counters["frame_us"] = frame * 1e6;
    state.counters["share_of_frame"] = recording / frame;
}
BENCHMARK(BM_RecordingShareOfAFrame)->Unit(benchmark::kMicrosecond);

// A whole frame of free drive with the recorder on (1) and with no run scene to record (0).
void BM_FreeDriveFrameRecorded(benchmark::State& state) {
    Engine engine(Engine::Options{});
    startFreeDrive(engine);
    if (state.range(0) == 0) engine.tape().configure({});
    engine.scenes().loadNow(std::string(core::names::kWorldScene));
    long frame = 0;
    for (auto _ : state) {
        steer(engine, frame++);
        engine.frame(kFrame);
    }
}
BENCHMARK(BM_FreeDriveFrameRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A minute of that driving as a replay file, and the share of it each part takes.
void BM_ReplayBytesPerMinute(benchmark::State& state) {
    Engine engine(Engine::Options{});
    startFreeDrive(engine);
    const long frames = bench::smokeRun() ? 60 : 3600;
    for (long i = 0; i < frames; ++i) {
        steer(engine, i);
        engine.frame(kFrame);
    }
    const std::unique_ptr<replay::RunRecording> run = engine.tape().latest();
    std::string bytes;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = replay::ReplayFile::encode(*run, {}));
    const double minutes = static_cast<double>(frames) * kFrame / 60;
    state.counters["bytes_per_minute"] = static_cast<double>(bytes.size()) / minutes;
    state.counters["poses_per_minute"] = static_cast<double>(run->poses.encode().size()) / minutes;
    state.counters["step_checks_per_minute"] = static_cast<double>(run->stepChecks.size()) / minutes;
}
BENCHMARK(BM_ReplayBytesPerMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
