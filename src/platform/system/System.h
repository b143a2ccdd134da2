#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What the game asks of the desktop: links, quitting, the screen and the frame rate. The
// window front end reads the requests; headless runs only record them.
class System {
public:
    explicit System(bool headless) : headless_(headless) {}

    bool headless() const { return headless_; }

    // Opens an http or https link in the desktop's browser (xdg-open, started directly with an
    // argument vector, never through a shell). Other schemes are refused with a log line.
    // Every accepted link is recorded; headless runs record it without opening anything.
    void openLink(std::string_view url);
    // Links accepted since the last call.
    std::vector<std::string> takeOpenedLinks();
    // Collects the launched openers that have ended, so none stays a zombie; never waits. The
    // engine calls it once a frame.
    void reapChildren();
    static bool isWebLink(std::string_view url);

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The drawable size in pixels (the window sets it; headless it is 1920 x 1080).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

    // The desktop the window may use, in pixels; until the front end says, the screen's size.
    int desktopWidth() const { return desktopWidth_ > 0 ? desktopWidth_ : screenWidth_; }
    int desktopHeight() const { return desktopHeight_ > 0 ? desktopHeight_ : screenHeight_; }
    void setDesktopSize(int w, int h) {
        desktopWidth_ = w;
        desktopHeight_ = h;
    }

    // What the window is now, as the front end last saw it; headless runs have no window.
    struct WindowState {
        bool known = false;
        bool fullScreen = false;
        int width = 0, height = 0;  // its size when windowed, in the desktop's units
        bool operator==(const WindowState&) const = default;
    };
    const WindowState& window() const { return window_; }
    void setWindow(const WindowState& w) { window_ = w; }

    // The player's own changes to the window (the options panel's), for the front end to make.
    struct WindowRequest {
        bool modePending = false;
        bool fullScreen = false;
        int width = 0, height = 0;  // 0: no new size
    };
    void requestFullScreen(bool on) {
        windowRequest_.modePending = true;
        windowRequest_.fullScreen = on;
    }
    void requestWindowSize(int w, int h) {
        windowRequest_.width = w;
        windowRequest_.height = h;
    }
    WindowRequest takeWindowRequest() { return std::exchange(windowRequest_, {}); }

    // The player's UI scale: 1 is the design's own fit to the screen. Canvases hold a larger one
    // down where the screen's shape leaves no room for it.
    float uiScale() const { return uiScale_; }
    void setUiScale(float s) { uiScale_ = s; }

    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool pending = false;
    };
    // The game's own resolution request; the front end decides how it maps onto the desktop.
    void requestResolution(int width, int height, bool fullScreen) { resolution_ = {width, height, fullScreen, true}; }
    ResolutionRequest takeResolutionRequest() {
        ResolutionRequest r = resolution_;
        resolution_.pending = false;
        return r;
    }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    bool headless_;
    bool quitRequested_ = false;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    int desktopWidth_ = 0;
    int desktopHeight_ = 0;
    WindowState window_;
    WindowRequest windowRequest_;
    float uiScale_ = 1;
    int targetFrameRate_ = -1;  // -1: the front end's own default
    ResolutionRequest resolution_;
    std::vector<std::string> opened_;
    std::vector<int> spawned_;  // xdg-open processes not yet reaped
};

}  // namespace platform
