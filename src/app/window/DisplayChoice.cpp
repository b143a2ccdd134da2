/*
 * Settles the display mode from the command line first, then the remembered choice, and afterwards
 * lets game requests through only until the player has chosen.
 */
#include "app/window/DisplayChoice.h"

#include "app/CommandLine.h"

namespace app {

DisplayChoice::DisplayChoice(const CommandLine& c, int remembered) {
    if (c.width > 0) {
        width_ = c.width;
        height_ = c.height;
    }
    if (c.fullscreen || c.windowed || c.width > 0) {
        playerChose_ = true;
        // A size alone also counts as choosing, and means a window because c.fullscreen is then
        // false.
        fullScreen_ = c.fullscreen;
    } else if (remembered == FullScreen || remembered == Windowed) {
        playerChose_ = true;
        fullScreen_ = remembered == FullScreen;
    }
}

bool DisplayChoice::gameRequest(bool fullScreen) {
    if (playerChose_ || fullScreen == fullScreen_) return false;
    fullScreen_ = fullScreen;
    return true;
}

DisplayChoice::Remembered DisplayChoice::toggle() {
    playerChose_ = true;
    fullScreen_ = !fullScreen_;
    return fullScreen_ ? FullScreen : Windowed;
}

bool DisplayChoice::choose(bool fullScreen) {
    playerChose_ = true;
    // Choosing the current mode still locks out the game's requests, though nothing changes on
    // screen.
    if (fullScreen == fullScreen_) return false;
    fullScreen_ = fullScreen;
    return true;
}

}  // namespace app
