#include "frontend/ReducedFlashingToggle.h"

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace keys = core::keys;

void ReducedFlashingToggle::reflect(platform::Reflection& r) {
    r.operation("Toggle", this, &ReducedFlashingToggle::Toggle);
    r.field("caption", caption);
}

void ReducedFlashingToggle::Toggle() {
    prefs().writeInt(keys::kReducedFlashing, core::options::value(prefs(), keys::kReducedFlashing) == 1 ? 0 : 1);
    frame();
}

void ReducedFlashingToggle::frame() {
    if (!caption) return;
    const bool on = core::options::value(prefs(), keys::kReducedFlashing) == 1;
    const bool turkish = keys::turkishChosen(prefs());
    if (turkish) caption->setText(on ? "Az yanıp sönme: AÇIK" : "Az yanıp sönme: KAPALI");
    else caption->setText(on ? "Reduced flashing: ON" : "Reduced flashing: OFF");
}

}  // namespace frontend
