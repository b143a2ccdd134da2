/*
 * Owns SDL's video subsystem, one window and its OpenGL context. The constructor starts them in
 * that order and stops at the first failure, and the destructor undoes just what was started. The
 * sizing, full-screen and swap methods pass window_ straight to SDL, so they are for use once
 * isOpen() holds.
 */
#include "app/window/GameWindow.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "app/window/GameIcon.h"

namespace app {

bool GameWindow::drawsNowhere() {
    const char* d = SDL_GetCurrentVideoDriver();
    // SDL names no driver until video is started; the empty text then makes the answer false.
    const std::string_view driver = d ? d : "";
    return driver == "offscreen" || driver == "dummy";
}

bool GameWindow::driverAskedFor() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* d = SDL_GetCurrentVideoDriver();
    return asked && d && SDL_strcasecmp(asked, d) == 0;
}

GameWindow::GameWindow(int width, int height, bool fullScreen, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return;
    }
    videoStarted_ = true;
    // The attributes must be set before the window is created, since SDL chooses its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Devriye " DEVRIYE_VERSION, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers a failed window as well as a failed context: without a window, context_ stays null.
    if (!context_) {
        error = SDL_GetError();
        return;
    }
    showIcon();
    // Vsync where the driver offers it; the frame limiter holds the rate either way.
    SDL_GL_SetSwapInterval(1);
}

void GameWindow::showIcon() {
    constexpr int kSize = 64;
    std::vector<unsigned char> rgba = paintGameIcon(kSize);
    // The surface borrows rgba's pixels instead of copying them, so the vector must outlive it.
    // The window keeps its own copy of the icon, so the surface can be freed at once.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

GameWindow::~GameWindow() {
    // The context goes before its window, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::setFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void GameWindow::setSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The macro packs the display index into the position, so the window is centred on the display
    // it is on, or on display 0 when SDL cannot tell.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
    SDL_SetWindowPosition(window_, centred, centred);
}

GameWindow::Size GameWindow::size() const {
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

GameWindow::Size GameWindow::usableDesktop() const {
    SDL_Rect r{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // When the bounds are unknown, the window's present size stands in for them.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) return size();
    return {r.w, r.h};
}

GameWindow::Size GameWindow::firstDesktop() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
    return {r.w, r.h};
}

void GameWindow::swap() { SDL_GL_SwapWindow(window_); }

int GameWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GameWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float GameWindow::pixelRatio() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A window 1280 wide with 2560 drawable pixels gives 2; a zero width gives 1 instead of being
    // divided by.
    return w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.0f;
}

unsigned GameWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace app
