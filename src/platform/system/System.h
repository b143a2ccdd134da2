#pragma once
#include <string>
#include <string_view>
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
    void setScreenSize(int w, int h) { screenWidth_ = w; screenHeight_ = h; }

    struct ResolutionRequest { int width = 0; int height = 0; bool fullScreen = false; bool pending = false; };
    // The game's own resolution request; the front end decides how it maps onto the desktop.
    void requestResolution(int width, int height, bool fullScreen) { resolution_ = {width, height, fullScreen, true}; }
    ResolutionRequest takeResolutionRequest() { ResolutionRequest r = resolution_; resolution_.pending = false; return r; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    bool headless_;
    bool quitRequested_ = false;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    int targetFrameRate_ = -1;  // -1: the front end's own default
    ResolutionRequest resolution_;
    std::vector<std::string> opened_;
    std::vector<int> spawned_;  // xdg-open processes not yet reaped
};

}  // namespace platform
