#pragma once
#include <string>

struct SDL_Window;

namespace app {

// The SDL window with its OpenGL 3.3 core context (starting SDL's video for as long as it lives). High-DPI aware:
// drawing happens at the drawable size, which may be larger than the window's size in screen coordinates.
class GameWindow {
public:
    // Opens the window; `error` says why when it cannot (then isOpen() is false).
    GameWindow(int width, int height, bool fullScreen, std::string& error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    bool isOpen() const { return context_ != nullptr; }
    // Whether SDL's video runs on a driver that shows nothing (offscreen, dummy): SDL falls back
    // on one where no display answers.
    static bool drawsNowhere();
    // Whether SDL_VIDEODRIVER asks for the driver in use.
    static bool driverAskedFor();
    void setFullScreen(bool on);
    // Resizes the window (in the desktop's units) and centres it on its display.
    void setSize(int width, int height);
    void swap();

    struct Size {
        int width = 0, height = 0;
    };
    // The window's size in the desktop's units.
    Size size() const;
    // The part of the window's display a window may use (without panels and docks).
    Size usableDesktop() const;
    // The same for the display a new window opens on, before there is one; {0, 0} when unknown.
    // Needs SDL's video started.
    static Size firstDesktop();

    int drawableWidth() const;
    int drawableHeight() const;
    // Drawable pixels per window coordinate (2 on a doubled high-DPI screen).
    float pixelRatio() const;
    unsigned id() const;

private:
    void showIcon();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace app
