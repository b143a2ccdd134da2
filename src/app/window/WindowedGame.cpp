#include "app/window/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/ErrorLine.h"
#include "app/GameKeys.h"
#include "app/GameSetup.h"
#include "app/SaveNotice.h"
#include "app/console/Console.h"
#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/window/ConsoleOverlay.h"
#include "app/window/DisplayChoice.h"
#include "app/window/DriverControls.h"
#include "app/window/FrameLimiter.h"
#include "app/window/FramePacer.h"
#include "app/window/GameWindow.h"
#include "app/window/PadMappings.h"
#include "app/window/QualityProbe.h"
#include "app/window/RenderScaleGovernor.h"
#include "app/window/WindowInput.h"
#include "core/OptionKeys.h"
#include "core/QualityPresets.h"
#include "core/SceneNames.h"
#include "core/WindowSizes.h"
#include "platform/audio/mixer/AudioDevice.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/UiFontFiles.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PngFile.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"
#include "platform/system/Signals.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Gui.h"
#include "platform/ui/InputStyle.h"
#include "platform/ui/MenuNavigator.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDefaultFrameRate = 60;

const char* orUnset(const char* value) { return value && *value ? value : "unset"; }

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Everything that lives while the window is open, built in the order the first frames need it.
class WindowedGame {
public:
    WindowedGame(const CommandLine& commandLine, GameWindow& window, platform::UiFontFiles font,
                 Clock::time_point started, double firstFrame)
        : commandLine_(commandLine),
          window_(window),
          font_(std::move(font)),
          started_(started),
          firstFrame_(firstFrame),
          engine_(platform::Engine::Options{.headless = false}),
          console_(engine_),
          overlay_(console_),
          keys_(engine_, driver_),
          input_(engine_, overlay_, driver_, keys_) {}

    int run();

private:
    bool prepare();
    // One frame: input, simulation, sound, drawing. Once the game is quitting it stops short of
    // drawing, unless `mustDraw` (a screenshot is due). Returns whether it drew a picture to present.
    bool frame(float dt, bool mustDraw);
    // What the pacer needs to know of the frame that just ran.
    FramePacer::Facts paceFacts(bool input, bool mustDraw, int width, int height);
    void drive();
    void applyDisplayRequests();
    void showChosenSize();
    void reportWindow();
    // Picks the render settings and scale for the next frame from the quality preset, or, while
    // there is none yet, measures this one at full detail.
    void applyQuality(double workSeconds, RenderScaleGovernor& scale);
    void takeScreenshot(const std::string& file);
    void drawSaveNotice(int width, int height);

    const CommandLine& commandLine_;
    GameWindow& window_;
    platform::UiFontFiles font_;
    Clock::time_point started_;
    double firstFrame_;  // seconds from start to the first presented frame
    GameSetup setup_;    // before the engine: the directory stays locked until the last save is done
    platform::Engine engine_;
    Console console_;
    ConsoleOverlay overlay_;
    DriverControls driver_;
    GameKeys keys_;
    WindowInput input_;
    std::unique_ptr<DisplayChoice> display_;
    GameWindow::Size windowed_;            // the window's size when it last was a window
    std::unique_ptr<QualityProbe> probe_;  // while the quality preset is still to be measured
    std::unique_ptr<platform::GlRenderer> renderer_;
    std::unique_ptr<platform::AudioDevice> audio_;
    std::string pendingScreenshot_;
    SaveNotice saveNotice_;
    FramePacer pacer_;
    bool resting_ = false;   // the last drawn frame's 3D view rested
    float chosenScale_ = 1;  // the 3D view's render scale while the window is worked
    // What the last drawn frame showed, to tell when a still picture must be drawn again.
    int drawnWidth_ = 0, drawnHeight_ = 0;
    const platform::Scene* drawnScene_ = nullptr;
    std::string drawnNotice_;
    bool quit_ = false;
};

bool WindowedGame::prepare() {
    if (const std::string problem = setup_.prepare(engine_, commandLine_, std::cerr); !problem.empty()) {
        std::fprintf(stderr, "devriye: %s\n", ErrorLine::printable(problem).c_str());
        return false;
    }
    // Logged only now: the log file opens with the data directory.
    platform::Log::write("first frame after " + std::to_string(firstFrame_) + " s");
    addPlayerPadMappings(commandLine_);
    display_ =
        std::make_unique<DisplayChoice>(commandLine_, core::options::value(engine_.prefs(), DisplayChoice::kPrefsKey));
    // The window opened before the settings were read: it takes the remembered choice now.
    if (display_->fullScreen()) window_.setFullScreen(true);
    else if (commandLine_.width <= 0) showChosenSize();
    windowed_ = window_.size();
    // A driver that shows nothing says nothing of what a screen can draw: no preset is measured there.
    if (core::options::value(engine_.prefs(), core::options::kQuality) == core::options::QualityNotMeasured &&
        !GameWindow::drawsNowhere())
        probe_ = std::make_unique<QualityProbe>();
    console_.registry().addCommand("screenshot", "screenshot FILE.png", [this](ConsoleContext&, const ConsoleArgs& a) {
        a.requireCount(1);
        pendingScreenshot_ = std::string(a[0]);
    });
    keys_.registerCommand(console_.registry());
    renderer_ = std::make_unique<platform::GlRenderer>(font_);
    audio_ = std::make_unique<platform::AudioDevice>();
    const std::string first(core::names::kGarageScene);
    if (!engine_.scenes().loadNow(first)) {
        std::fprintf(stderr, "devriye: the scene '%s' cannot be loaded\n", first.c_str());
        return false;
    }
    return true;
}

// A strip along the bottom edge that takes no input: the game goes on while it shows, and it goes
// away with the first save that succeeds.
void WindowedGame::drawSaveNotice(int width, int height) {
    saveNotice_.report(engine_.prefs(), std::cerr);
    const std::string notice = SaveNotice::text(engine_.prefs());
    if (notice.empty()) return;
    renderer_->drawOverlay(width, height, [&](const platform::GlRenderer::Overlay& o) {
        // One thin line below the lowest buttons of the menus.
        const float size = std::clamp(static_cast<float>(height) / 50.0f, 12.0f, 24.0f);
        const float strip = size * 1.7f, pad = size * 0.5f;
        const float top = static_cast<float>(height) - strip;
        o.rect(0, top, static_cast<float>(width), strip, 0x8a1010d8u);
        o.text(pad, top + size * 0.2f, static_cast<float>(width) - 2 * pad, strip, notice, size, 0xffffffffu);
    });
}

void WindowedGame::showChosenSize() {
    const GameWindow::Size desktop = window_.usableDesktop();
    const core::options::WindowSize chosen =
        core::options::chosenWindowSizeWithin(engine_.prefs(), {desktop.width, desktop.height});
    const GameWindow::Size now = window_.size();
    if (chosen.width > 0 && (chosen.width != now.width || chosen.height != now.height))
        window_.setSize(chosen.width, chosen.height);
}

void WindowedGame::applyDisplayRequests() {
    platform::System& system = engine_.system();
    const platform::System::ResolutionRequest r = system.takeResolutionRequest();
    if (r.pending && display_->gameRequest(r.fullScreen)) window_.setFullScreen(display_->fullScreen());
    // The options panel's choices; the settings were written with them.
    const platform::System::WindowRequest w = system.takeWindowRequest();
    if (w.modePending && display_->choose(w.fullScreen)) {
        window_.setFullScreen(display_->fullScreen());
        if (!display_->fullScreen()) showChosenSize();
    }
    if (w.width > 0 && !display_->fullScreen()) window_.setSize(w.width, w.height);
}

// What the options panel shows and offers: the window as it is, the desktop it may fill. The
// desktop is asked for again only when the window changed, since asking costs a round trip.
void WindowedGame::reportWindow() {
    if (!display_->fullScreen()) windowed_ = window_.size();
    const platform::System::WindowState now{
        .known = true, .fullScreen = display_->fullScreen(), .width = windowed_.width, .height = windowed_.height};
    if (engine_.system().window() == now) return;
    engine_.system().setWindow(now);
    const GameWindow::Size desktop = window_.usableDesktop();
    engine_.system().setDesktopSize(desktop.width, desktop.height);
}

void WindowedGame::applyQuality(double workSeconds, RenderScaleGovernor& scale) {
    namespace options = core::options;
    platform::PrefsStore& prefs = engine_.prefs();
    if (probe_ && options::value(prefs, options::kQuality) == options::QualityNotMeasured) {
        renderer_->setSettings({});
        chosenScale_ = 1;
        if (const int quality = probe_->take(workSeconds)) {
            prefs.writeInt(options::kQuality, quality);
            platform::Log::write("quality preset " + std::string(options::qualityPreset(prefs).english) + " for " +
                                 std::to_string(probe_->measured() * 1000) + " ms of work a frame at full detail");
            probe_.reset();
        }
        return;
    }
    probe_.reset();  // the player chose, or it is done
    const options::QualityPreset& preset = options::qualityPreset(prefs);
    renderer_->setSettings(preset.render);
    scale.setLowest(preset.lowestRenderScale);
    const int fps = engine_.system().targetFrameRate() > 0 ? engine_.system().targetFrameRate() : kDefaultFrameRate;
    // The preset may accept longer frames than the target rate, never ask for shorter ones.
    const int aim = std::min(fps, static_cast<int>(std::lround(1 / preset.frameSeconds)));
    chosenScale_ = commandLine_.renderScale ? *commandLine_.renderScale : scale.update(workSeconds, aim);
}

void WindowedGame::takeScreenshot(const std::string& file) {
    const int w = window_.drawableWidth(), h = window_.drawableHeight();
    platform::PngFile::write(file, w, h, platform::GlRenderer::readPixels(w, h));
}

// The keyboard and pads work the car's controls as a finger on the on-screen ones would, or,
// while the player is on foot, only the walking sticks.
void WindowedGame::drive() {
    platform::Scene* scene = engine_.scenes().running();
    if (!scene) return;
    if (keys_.drive()) platform::carkit::DesktopControls::tilt(*scene, driver_.tilt());
}

FramePacer::Facts WindowedGame::paceFacts(bool input, bool mustDraw, int width, int height) {
    const platform::Scene* scene = engine_.scenes().running();
    FramePacer::Facts f;
    f.now = secondsSince(started_);
    f.input = input;
    f.changed = mustDraw || !pendingScreenshot_.empty() || width != drawnWidth_ || height != drawnHeight_ ||
                scene != drawnScene_ || SaveNotice::text(engine_.prefs()) != drawnNotice_;
    const platform::MenuNavigator* menus = scene ? scene->findSystem<platform::MenuNavigator>() : nullptr;
    const platform::EventSystem* events = scene ? scene->findSystem<platform::EventSystem>() : nullptr;
    const float touch = engine_.inputStyle().touchShown();
    f.animated = engine_.watch().watching() || (menus && menus->focused()) || (events && events->focusedField()) ||
                 !engine_.gui().labels().empty() || (touch > 0 && touch < 1);
    // The quality probe measures drawn frames back to back: the garage rests once it is done.
    f.garage = scene && scene->name() == core::names::kGarageScene && !probe_;
    f.frozen = engine_.time().timeScale() == 0;
    return f;
}

bool WindowedGame::frame(float dt, bool mustDraw) {
    const int width = window_.drawableWidth(), height = window_.drawableHeight();
    engine_.system().setScreenSize(width, height);
    bool input = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input = true;
        const WindowInput::Outcome o = input_.handle(e, window_.pixelRatio(), width, height);
        if (o.quit) quit_ = true;
        if (o.toggleFullScreen) {
            engine_.prefs().writeInt(DisplayChoice::kPrefsKey, display_->toggle());
            window_.setFullScreen(display_->fullScreen());
            if (!display_->fullScreen()) showChosenSize();
        }
    }
    if (platform::Signals::quitSignal() != 0) quit_ = true;
    if (quit_ && !mustDraw) return false;  // a closing window shows nothing more
    reportWindow();
    drive();
    engine_.watch().frame(dt);
    input_.followTextInput(window_.pixelRatio());
    audio_->update(engine_.scenes().running(), engine_.listenerVolume(), core::options::busGains(engine_.prefs()));
    applyDisplayRequests();
    if (engine_.system().quitRequested()) quit_ = true;
    if (quit_ && !mustDraw) return false;

    const FramePacer::Decision pace = pacer_.decide(paceFacts(input, mustDraw, width, height));
    if (!pace.draw) return false;
    drawnWidth_ = width;
    drawnHeight_ = height;
    drawnScene_ = engine_.scenes().running();
    drawnNotice_ = SaveNotice::text(engine_.prefs());
    resting_ = pace.resting;
    renderer_->setRenderScale(resting_ ? std::min(chosenScale_, FramePacer::kRestingScale) : chosenScale_);
    renderer_->render(engine_, width, height);
    drawSaveNotice(width, height);
    if (overlay_.isOpen())
        renderer_->drawOverlay(width, height,
                               [&](const platform::GlRenderer::Overlay& o) { overlay_.draw(o, width, height); });
    if (!pendingScreenshot_.empty()) {
        takeScreenshot(pendingScreenshot_);
        pendingScreenshot_.clear();
    }
    return true;
}

int WindowedGame::run() {
    if (!prepare()) return 1;
    FrameLimiter limiter;
    RenderScaleGovernor scale;
    Clock::time_point last = Clock::now();
    const Clock::time_point playing = last;
    bool reportedInteractive = false;
    long shown = 0;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const float dt = platform::replay::ReplayFile::onTicks(std::chrono::duration<float>(now - last).count());
        last = now;
        const bool screenshotDue =
            commandLine_.screenshotAfter && secondsSince(playing) >= *commandLine_.screenshotAfter;
        const bool drawn = frame(dt, screenshotDue);
        if (screenshotDue) {
            takeScreenshot(commandLine_.screenshotFile);
            quit_ = true;
        }
        if (quit_) break;  // neither the swap nor the frame limiter's wait is of use any more
        if (drawn) {
            window_.swap();
            ++shown;
            // A resting frame's work says nothing of what a worked one needs.
            if (!resting_) applyQuality(secondsSince(now), scale);
        }
        const int fps = engine_.system().targetFrameRate();
        if (!reportedInteractive) {
            platform::Log::write("interactive after " + std::to_string(secondsSince(started_)) + " s");
            reportedInteractive = true;
        }
        limiter.wait(fps > 0 ? fps : kDefaultFrameRate);
    }
    platform::Log::write("shown " + std::to_string(shown) + " frames in " + std::to_string(secondsSince(playing)) +
                         " s, the 3D view at render scale " + std::to_string(renderer_->renderScale()));
    return GameSetup::finish(engine_, std::cerr);
}

}  // namespace

int runWindowed(const CommandLine& commandLine) {
    const Clock::time_point started = Clock::now();
    // Without a font every text of the game would be blank: better not to start.
    const std::optional<platform::UiFontFiles> font = platform::UiFontFiles::find();
    if (!font) {
        if (const char* chosen = std::getenv("DEVRIYE_FONT"); chosen && *chosen)
            std::fprintf(stderr, "devriye: the font DEVRIYE_FONT names, '%s', cannot be read\n", chosen);
        else
            std::fprintf(stderr,
                         "devriye: no UI font with Turkish letters found (DejaVu Sans is looked for through "
                         "fontconfig); install it (Debian: fonts-dejavu-core) or name a .ttf file in DEVRIYE_FONT\n");
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The game's own handlers (platform::Signals) see SIGTERM and SIGINT, SIGHUP too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    const bool videoUp = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
    if (!videoUp || (GameWindow::drawsNowhere() && !GameWindow::driverAskedFor())) {
        const std::string why =
            videoUp ? std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() + " driver" : SDL_GetError();
        std::fprintf(stderr,
                     "devriye: no display to open a window on (DISPLAY=%s, WAYLAND_DISPLAY=%s: %s); run with "
                     "--headless --script FILE instead\n",
                     orUnset(std::getenv("DISPLAY")), orUnset(std::getenv("WAYLAND_DISPLAY")), why.c_str());
        SDL_Quit();
        return 1;
    }
    int code = 1;
    {
        // The window opens as the command line asks; a remembered choice (full screen, a window
        // size) follows as soon as the settings are read.
        const DisplayChoice early(commandLine, DisplayChoice::NotChosen);
        const GameWindow::Size desktop = GameWindow::firstDesktop();
        const core::options::WindowSize first =
            commandLine.width > 0 ? core::options::WindowSize{early.windowWidth(), early.windowHeight()}
                                  : core::options::firstWindowSize({desktop.width, desktop.height});
        std::string error;
        GameWindow window(first.width, first.height, early.fullScreen(), error);
        if (!window.isOpen()) {
            std::fprintf(stderr,
                         "devriye: cannot open an OpenGL 3.3 window (%s); run with --headless --script FILE instead\n",
                         error.c_str());
        } else {
            // Something on screen before anything heavy is built.
            platform::GlRenderer::clear(window.drawableWidth(), window.drawableHeight());
            window.swap();
            WindowedGame game(commandLine, window, *font, started, secondsSince(started));
            code = game.run();
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace app
