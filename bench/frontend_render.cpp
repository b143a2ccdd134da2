// The window's costs under the software renderer: frames per second for a lit city of boxes
// with a full UI, and the game's own start-up, memory and quit. Needs a display (run it under
// Xvfb: `xvfb-run -s "-screen 0 1920x1080x24" build/frontend_render`). Figures that the busy
// machine blurs, such as frames a second, hold better with LP_NUM_THREADS=0: then cpuPerFrame_ms
// is the whole of a frame's work on one core.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Smoke.h"
#include "app/window/GameWindow.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Materials.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// CPU seconds this process has used on all its threads, the software renderer's included.
double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// 2,000 boxes in a 40 x 50 grid of streets, four materials, a sun and a few lamps.
void buildCity(Scene& s) {
    Materials& materials = s.system<Materials>();
    Material* looks[4];
    for (int i = 0; i < 4; ++i) {
        looks[i] = &materials.create("look" + std::to_string(i));
        looks[i]->setColor({0.5f + 0.1f * i, 0.55f, 0.6f - 0.1f * i, 1});
        if (i == 0) looks[i]->texture = "windows";
    }
    SceneObject& camera = s.create("Camera");
    camera.setTag(Camera::kMainCameraTag);
    camera.add<Camera>().setFarClip(400);
    camera.transform().setPosition({0, 25, -60});
    camera.transform().lookAt({0, 0, 40});
    s.create("Sun").add<Light>().type = Light::Type::Directional;
    s.findAny("Sun")->transform().setEulerAngles({50, 30, 0});
    for (int i = 0; i < 6; ++i) {
        SceneObject& lamp = s.create("Lamp" + std::to_string(i));
        lamp.add<Light>().range = 25;
        lamp.transform().setPosition({-30.0f + 12 * i, 6, 10});
    }
    SceneObject& city = s.create("City");
    for (int i = 0; i < 2000; ++i) {
        SceneObject& b = city.addChild("B" + std::to_string(i));
        auto& r = b.add<MeshRenderer>();
        const float h = 4.0f + static_cast<float>((i * 7919) % 23);
        r.mesh = Mesh::box({6, h, 6});
        r.setMaterial(*looks[i % 4]);
        // NOLINTNEXTLINE(bugprone-integer-division): a whole grid row is meant
        b.transform().setPosition({(i % 40 - 20) * 10.0f, h / 2, (i / 40) * 10.0f});
    }
    SceneObject& ground = s.create("Ground");
    ground.add<MeshRenderer>().mesh = Mesh::plane(1000, 1000);
}

// A garage-like screen: a top bar, a coin box, thirty labelled buttons.
void buildUi(Scene& s) {
    SceneObject& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    auto element = [&](SceneObject& parent, glm::vec2 at, glm::vec2 size, glm::vec4 color, const std::string& text) {
        SceneObject& o = parent.addChild("E" + std::to_string(parent.children().size()));
        auto& rt = o.add<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        auto& img = o.add<Image>();
        img.setColor(color);
        img.sprite = "rounded";
        o.add<Button>();
        SceneObject& label = o.addChild("Label");
        auto& lr = label.add<RectTransform>();
        lr.anchorMin = {0, 0};
        lr.anchorMax = {1, 1};
        lr.sizeDelta = {0, 0};
        auto& t = label.add<Text>();
        t.setText(text);
        t.setColor({1, 1, 1, 1});
        t.fontSize = 44;
        t.alignment = TextAnchor::MiddleCenter;
    };
    element(canvas, {0, 0}, {2560, 140}, {0.1f, 0.15f, 0.3f, 0.9f}, "Devriye — Garaj");
    element(canvas, {2100, 180}, {420, 100}, {0.1f, 0.1f, 0.1f, 0.8f}, "50,000");
    for (int i = 0; i < 30; ++i)
        // NOLINTNEXTLINE(bugprone-integer-division): a whole grid row is meant
        element(canvas, {40.0f + (i % 6) * 420, 400.0f + (i / 6) * 190}, {380, 150}, {0.15f, 0.35f, 0.8f, 1},
                i % 2 ? "Boya Dükkânı" : "Işıklar İçin");
}

void BM_LitBoxesAndFullUi(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    std::string error;
    app::GameWindow window(1280, 720, false, error);
    if (!window.isOpen()) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine(Engine::Options{.headless = false});
    const int w = window.drawableWidth(), h = window.drawableHeight();
    engine.system().setScreenSize(w, h);
    engine.scenes().add("City", [](Scene& s) {
        buildCity(s);
        buildUi(s);
    });
    engine.scenes().loadNow("City");
    GlRenderer renderer;
    for (int i = 0; i < 3; ++i) {  // shaders compile on their first draws
        engine.frame(1.0f / 60);
        renderer.render(engine, w, h);
        window.swap();
    }
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        engine.frame(1.0f / 60);
        renderer.render(engine, w, h);
        window.swap();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The work a frame costs on every core, which a busy machine does not hide as it does the rate.
    state.counters["cpuPerFrame_ms"] =
        1000 * (processCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = renderer.drawCalls();
    state.counters["instances"] = static_cast<double>(renderer.instances());
}
BENCHMARK(BM_LitBoxesAndFullUi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::minSeconds(3));

std::string gameBinary() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "devriye").string();
}

// The number the first log line saying `what` goes on with, or -1. Lines start with their time.
double logNumber(const std::filesystem::path& log, const std::string& what) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (const std::size_t at = line.find(what); at != std::string::npos)
            return std::stod(line.substr(at + what.size()));
    return -1;
}

// Frames a second over the whole run and the render scale the game ended at, from its last log
// line; the start-up's slower first frames are in the rate.
struct Shown {
    double perSecond = -1, renderScale = -1;
};
Shown shownIn(const std::filesystem::path& log) {
    std::ifstream in(log);
    double frames = 0, seconds = 0, scale = -1;
    for (std::string line; std::getline(in, line);)
        if (const std::size_t at = line.find("shown ");
            at != std::string::npos &&
            std::sscanf(line.c_str() + at, "shown %lf frames in %lf s, the 3D view at render scale %lf", &frames,
                        &seconds, &scale) >= 2 &&
            seconds > 0)
            return {frames / seconds, scale};
    return {};
}

long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// CPU seconds a process has used on all its threads so far.
double cpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // the name in brackets may hold spaces
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state ... cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A data directory of this process alone: two runs at once must not clear each other's saves.
std::filesystem::path benchDataDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("devriye-bench-" + name + "-" + std::to_string(getpid()));
}

// The game at its first scene (the garage), silent, with a fresh data directory.
pid_t startGame(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string data = dir.string();
        execl(gameBinary().c_str(), "devriye", "--windowed", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Closes the game as a window manager would; returns the seconds until it has gone.
double quitGame(pid_t pid) {
    const auto asked = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
}

// Starts the game, lets it idle two seconds, then closes it; the game's log says when its first
// frame and its first interactive frame showed.
void BM_GameStartMemoryAndQuit(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    const std::filesystem::path dir = benchDataDir("start");
    double first = 0, interactive = 0, quit = 0;
    long rss = 0;
    for (auto _ : state) {
        const pid_t pid = startGame(dir);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        rss = residentKb(pid);
        quit = quitGame(pid);
        first = logNumber(dir / "devriye.log", "first frame after ");
        interactive = logNumber(dir / "devriye.log", "interactive after ");
    }
    state.counters["firstFrame_s"] = first;
    state.counters["interactive_s"] = interactive;
    state.counters["resident_MB"] = static_cast<double>(rss) / 1024;
    state.counters["quit_s"] = quit;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameStartMemoryAndQuit)->Unit(benchmark::kSecond)->Iterations(bench::iterations(3))->UseRealTime();

// The game left alone in the garage for ten seconds after five with no input: the cores it keeps
// busy, the frames it shows a second meanwhile and the render scale it picked to hold its rate.
void BM_GarageIdle(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    const double kSettle = bench::minSeconds(5), kIdle = bench::minSeconds(10);
    const std::filesystem::path dir = benchDataDir("idle");
    double cores = 0;
    Shown shown;
    for (auto _ : state) {
        const pid_t pid = startGame(dir);
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
        const double cpuBefore = cpuSecondsOf(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(kIdle));
        cores = (cpuSecondsOf(pid) - cpuBefore) / kIdle;
        quitGame(pid);
        shown = shownIn(dir / "devriye.log");
    }
    state.counters["busyCores"] = cores;
    state.counters["fps"] = shown.perSecond;
    state.counters["renderScale"] = shown.renderScale;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GarageIdle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
