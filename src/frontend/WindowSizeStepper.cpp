/*
 * Steps the game's window size up or down and writes the resulting size in the caption. A step
 * takes the size that counts now, asks for the next one within the desktop, then stores it and
 * requests it from the system. The caption is built from that same current size every frame, so
 * steps and display start from one answer.
 */
#include "frontend/WindowSizeStepper.h"

#include <string>

#include "core/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace options = core::options;

void WindowSizeStepper::reflect(platform::Reflection& r) {
    r.operation("More", this, &WindowSizeStepper::More);
    r.operation("Less", this, &WindowSizeStepper::Less);
    r.field("caption", caption);
}

// The window's own size while it is a window; in full screen the size it goes back to.
options::WindowSize WindowSizeStepper::current() const {
    const platform::System::WindowState& w = engine().system().window();
    // The live window wins over the stored choice, so a step starts from the size in use even
    // where the two differ.
    if (w.known && !w.fullScreen) return {w.width, w.height};
    // A width of 0 or less counts as no choice stored.
    if (const options::WindowSize chosen = options::chosenWindowSize(prefs()); chosen.width > 0) return chosen;
    if (w.known) return {w.width, w.height};
    // Headless there is no window: the screen stands for it.
    const platform::System& sys = engine().system();
    return {sys.screenWidth(), sys.screenHeight()};
}

void WindowSizeStepper::step(int direction) {
    platform::System& sys = engine().system();
    const options::WindowSize now = current();
    const options::WindowSize next = options::nextWindowSize(now, {sys.desktopWidth(), sys.desktopHeight()}, direction);
    // When there is no other size to go to, nothing is stored or requested.
    if (next != now) {
        options::chooseWindowSize(prefs(), next);
        sys.requestWindowSize(next.width, next.height);
    }
    // Updates the caption within the press itself instead of at the next frame.
    frame();
}

void WindowSizeStepper::frame() {
    if (!caption) return;
    const options::WindowSize s = current();
    const std::string size = std::to_string(s.width) + " × " + std::to_string(s.height);
    caption->setText((core::keys::turkishChosen(prefs()) ? "Pencere: " : "Window: ") + size);
}

}  // namespace frontend
