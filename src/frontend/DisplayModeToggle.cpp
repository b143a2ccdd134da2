#include "frontend/DisplayModeToggle.h"

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace options = core::options;

void DisplayModeToggle::reflect(platform::Reflection& r) {
    r.operation("Toggle", this, &DisplayModeToggle::Toggle);
    r.field("caption", caption);
}

void DisplayModeToggle::Toggle() {
    const bool windowed = prefs().readInt(options::kDisplayFullScreen) == options::DisplayWindowed;
    prefs().writeInt(options::kDisplayFullScreen, windowed ? options::DisplayFullScreen : options::DisplayWindowed);
    frame();
}

void DisplayModeToggle::frame() {
    if (!caption) return;
    const int mode = prefs().readInt(options::kDisplayFullScreen);
    const bool turkish = prefs().readInt(core::keys::kDilSec) == 1;
    if (mode == options::DisplayFullScreen) caption->setText(turkish ? "Ekran: TAM EKRAN" : "Display: FULL SCREEN");
    else if (mode == options::DisplayWindowed) caption->setText(turkish ? "Ekran: PENCERE" : "Display: WINDOWED");
    else caption->setText(turkish ? "Ekran: OYUN SEÇER" : "Display: GAME'S CHOICE");
}

}  // namespace frontend
