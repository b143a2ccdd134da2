/*
 * Switches between full screen and windowed and keeps the caption current. Toggle and the caption
 * both start from shown, so a press reverses the state the player sees.
 */
#include "frontend/DisplayModeToggle.h"

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace options = core::options;

void DisplayModeToggle::reflect(platform::Reflection& r) {
    r.operation("Toggle", this, &DisplayModeToggle::Toggle);
    r.field("caption", caption);
}

// What the window is now, where there is one; else what the player chose, if anything.
int DisplayModeToggle::shown() const {
    const platform::System::WindowState& w = engine().system().window();
    if (w.known) return w.fullScreen ? options::DisplayFullScreen : options::DisplayWindowed;
    // Without a known window this may be neither of the two modes, when nothing has been chosen
    // yet.
    return options::value(prefs(), options::kDisplayFullScreen);
}

void DisplayModeToggle::Toggle() {
    // Only windowed leads to full screen; an undecided state therefore becomes windowed on the
    // first press.
    const bool fullScreen = shown() == options::DisplayWindowed;
    // Stored before the redraw, since without a known window the caption is read back from this
    // value.
    prefs().writeInt(options::kDisplayFullScreen, fullScreen ? options::DisplayFullScreen : options::DisplayWindowed);
    engine().system().requestFullScreen(fullScreen);
    frame();
}

void DisplayModeToggle::frame() {
    if (!caption) return;
    const int mode = shown();
    const bool turkish = core::keys::turkishChosen(prefs());
    if (mode == options::DisplayFullScreen) caption->setText(turkish ? "Ekran: TAM EKRAN" : "Display: FULL SCREEN");
    else if (mode == options::DisplayWindowed) caption->setText(turkish ? "Ekran: PENCERE" : "Display: WINDOWED");
    else caption->setText(turkish ? "Ekran: OYUN SEÇER" : "Display: GAME'S CHOICE");
}

}  // namespace frontend
