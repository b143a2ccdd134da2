// The world's frame under the software renderer, beside the floor of what bare SDL2 + GL draws
// on the same machine. Needs a display (run it under Xvfb at 1280 x 720); pin the rasterizer's
// threads with LP_NUM_THREADS and the cores with taskset, e.g.
// `LP_NUM_THREADS=2 taskset -c 0-1 xvfb-run -s "-screen 0 1280x720x24" build/world_render`.
// With DEVRIYE_BENCH_SHOTS=DIR each game view also leaves its last measured frame in DIR as a
// PNG named after the view, to compare pictures from one build to the next.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <glm/gtc/matrix_transform.hpp>

#include "Smoke.h"
#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/console/Console.h"
#include "app/window/GameWindow.h"
#include "core/QualityPresets.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/MeshGeometry.h"
#include "platform/render/gl/PngFile.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280, kHeight = 720;

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double residentMb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

// How many times the fragment and the vertex programs ran in one call of `frame`, in thousands,
// where the driver counts them (the software renderer does); nothing where it does not.
template <typename Frame>
void countShaderRuns(benchmark::State& state, Frame frame) {
    GLuint queries[2];
    glGenQueries(2, queries);
    while (glGetError() != GL_NO_ERROR) {}
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS, queries[0]);
    glBeginQuery(GL_VERTEX_SHADER_INVOCATIONS, queries[1]);
    const bool counted = glGetError() == GL_NO_ERROR;
    frame();
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS);
    glEndQuery(GL_VERTEX_SHADER_INVOCATIONS);
    if (counted) {
        GLuint64 runs[2];
        for (int i = 0; i < 2; ++i) glGetQueryObjectui64v(queries[i], GL_QUERY_RESULT, &runs[i]);
        state.counters["fragmentRuns_k"] = static_cast<double>(runs[0]) / 1000;
        state.counters["vertexRuns_k"] = static_cast<double>(runs[1]) / 1000;
    }
    while (glGetError() != GL_NO_ERROR) {}
    glDeleteQueries(2, queries);
}

// Runs `frame` as the benchmark's loop, each frame swapped and finished, and reports the rate,
// the CPU a frame costs on every core together, and the shader runs of one more frame.
template <typename Frame>
void measure(benchmark::State& state, app::GameWindow& window, Frame frame) {
    for (int i = 0; i < 3; ++i) {  // shaders compile on their first draws
        frame();
        window.swap();
    }
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        frame();
        window.swap();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpuPerFrame_ms"] =
        1000 * (processCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    countShaderRuns(state, frame);
    window.swap();
}

bool openWindow(benchmark::State& state, std::unique_ptr<app::GameWindow>& window) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return false;
    }
    std::string error;
    window = std::make_unique<app::GameWindow>(kWidth, kHeight, false, error);
    if (!window->isOpen()) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

constexpr const char* kFloorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = mat3(iModel) * aNormal;
    vColor = iColor;
    gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0);
}
)";
constexpr const char* kFloorFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float sun = max(dot(normalize(vNormal), normalize(vec3(0.35, 0.85, 0.4))), 0.0);
    fragColor = vec4(vColor.rgb * (0.35 + 0.65 * sun), 1.0);
}
)";

// The floor: 2,000 instanced boxes of the same city as frontend_render's, lit by one sun in the
// least a lit shader can do, one draw call, no UI, no shadows.
void BM_BareGlFloor(benchmark::State& state) {
    std::unique_ptr<app::GameWindow> window;
    if (!openWindow(state, window)) return;
    GlShader shader("floor", kFloorVertex, kFloorFragment);
    const GpuMesh box(MeshGeometry::box(), false);
    std::vector<MeshInstance> boxes;
    for (int i = 0; i < 2000; ++i) {
        const float h = 4.0f + static_cast<float>((i * 7919) % 23);
        const glm::mat4 m =
            // NOLINTNEXTLINE(bugprone-integer-division): a whole grid row is meant
            glm::scale(glm::translate(glm::mat4(1), {(i % 40 - 20) * 10.0f, h / 2, (i / 40) * 10.0f}), {6, h, 6});
        boxes.push_back({m, {0.5f + 0.1f * (i % 4), 0.55f, 0.6f - 0.1f * (i % 4), 1}, glm::vec4(0)});
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(boxes.size() * sizeof(MeshInstance)), boxes.data(),
                 GL_STATIC_DRAW);
    const glm::mat4 viewProjection =
        glm::perspective(glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f, 400.0f) *
        glm::lookAt(glm::vec3(0, 25, -60), glm::vec3(0, 0, 40), glm::vec3(0, 1, 0));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    measure(state, *window, [&] {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.5f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        shader.use();
        shader.set("uViewProjection", viewProjection);
        box.draw(0, buffer, 0, boxes.size());
    });
    glDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_BareGlFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::minSeconds(3));

// A scene of the game set up by console lines, its frames measured with the engine running at
// 60 a second under the given render scale and settings.
void gameView(benchmark::State& state, const std::string& shotName, std::initializer_list<const char*> setUp,
              float renderScale, const RenderSettings& settings) {
    std::unique_ptr<app::GameWindow> window;
    if (!openWindow(state, window)) return;
    // Of this process alone: two runs at once must not clear each other's saves.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("devriye-bench-world-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    app::GameSetup setup;  // before the engine: it holds the data directory until the last save
    Engine engine(Engine::Options{.headless = false});
    engine.system().setScreenSize(window->drawableWidth(), window->drawableHeight());
    app::CommandLine commandLine;
    commandLine.dataDir = dir.string();
    if (const std::string problem = setup.prepare(engine, commandLine, std::cerr); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    app::Console console(engine);
    for (const char* line : setUp)
        if (const app::Console::Reply r = console.run(line); !r.ok()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
    GlRenderer renderer;
    renderer.setRenderScale(renderScale);
    renderer.setSettings(settings);
    const int redrawsBefore = renderer.uiLayerRedraws();
    measure(state, *window, [&] {
        engine.frame(1.0f / 60);
        renderer.render(engine, window->drawableWidth(), window->drawableHeight());
    });
    // The share of frames that drew the UI's still layer again (the warm-up frames counted).
    state.counters["uiLayerRedraws"] =
        static_cast<double>(renderer.uiLayerRedraws() - redrawsBefore) / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = renderer.drawCalls();
    state.counters["instances"] = static_cast<double>(renderer.instances());
    state.counters["drawn"] = static_cast<double>(renderer.drawnInstances());
    state.counters["resident_MB"] = residentMb();
    if (const char* shots = std::getenv("DEVRIYE_BENCH_SHOTS")) {
        const int w = window->drawableWidth(), h = window->drawableHeight();
        PngFile::write((std::filesystem::path(shots) / (shotName + ".png")).string(), w, h,
                       GlRenderer::readPixels(w, h));
    }
    app::GameSetup::finish(engine, std::cerr);
    std::filesystem::remove_all(dir);
}

// The game's world in free drive, seen from the chase camera as the car drives off down the
// street, the HUD over it. Past the 1.2 s fade from black that opens the world: it covers the
// screen, the view does not.
void drivingView(benchmark::State& state, const std::string& shotName, float renderScale,
                 const RenderSettings& settings) {
    gameView(state, shotName,
             {"prefs set KontrollerFirst int 1", "prefs set StartGO int 1", "load OyunYedek", "frames 2",
              "drive throttle 0.7", "frames 75"},
             renderScale, settings);
}

// At a render scale (the argument, in percent), everything drawn.
void BM_DrivingView(benchmark::State& state) {
    drivingView(state, "driving-" + std::to_string(state.range(0)), static_cast<float>(state.range(0)) / 100, {});
}
BENCHMARK(BM_DrivingView)
    ->Arg(100)
    ->Arg(75)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(bench::minSeconds(3));

// At the full render scale with a quality preset's render settings (the argument: 1 low, 3 high;
// medium draws what high does).
void BM_DrivingViewAtQuality(benchmark::State& state) {
    const core::options::QualityPreset& preset = core::options::kQualityPresets[state.range(0) - 1];
    state.SetLabel(std::string(preset.english));
    drivingView(state, "driving-" + std::string(preset.english), 1, preset.render);
}
BENCHMARK(BM_DrivingViewAtQuality)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(bench::minSeconds(3));

// The garage's main menu as the game opens on it, its camera swaying round the car, every frame
// drawn: what a frame of the idle garage costs whenever it is drawn.
void BM_GarageView(benchmark::State& state) {
    gameView(state, "garage", {"prefs set dilSec int 2", "load Garage", "frames 60"}, 1, {});
}
BENCHMARK(BM_GarageView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::minSeconds(3));

// The garage's paint shop at the largest UI scale, its tiles scrolled by the keys to the last row:
// what a frame costs with tiles cut at the edges of the view they scroll in.
void BM_GarageShopScrolledView(benchmark::State& state) {
    gameView(state, "garage-shop",
             {"prefs set dilSec int 2",
              "prefs set options.uiScale int 145",
              "load Garage",
              "frames 30",
              "press GarageCanvas/Menus/MainMenu/OptionsButton",
              "press GarageCanvas/OptionsPanel/Box/UiScale/LargerButton",
              "press GarageCanvas/OptionsPanel/Box/BackButton",
              "frames 30",
              "click Garage.GarageON",
              "frames 60",
              "press GarageCanvas/Menus/GarageMenu/PaintTab",
              "frames 60",
              "pad dpright",
              "pad dpright",
              "pad dpright",
              "pad dpdown",
              "pad dpdown",
              "pad dpdown",
              "pad dpdown",
              "frames 60"},
             1, {});
}
BENCHMARK(BM_GarageShopScrolledView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::minSeconds(3));

}  // namespace

BENCHMARK_MAIN();
