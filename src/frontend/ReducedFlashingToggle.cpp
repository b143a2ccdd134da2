/*
 * A press flips the stored option through flipOption, and showOnOff then writes the caption from
 * the store, at once and again each frame. Without a caption the flip is still stored.
 */
#include "frontend/ReducedFlashingToggle.h"

#include "core/PrefsKeys.h"
#include "frontend/OnOffCaption.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void ReducedFlashingToggle::reflect(platform::Reflection& r) {
    r.operation("Toggle", this, &ReducedFlashingToggle::Toggle);
    r.field("caption", caption);
}

void ReducedFlashingToggle::Toggle() {
    flipOption(prefs(), core::keys::kReducedFlashing);
    frame();
}

void ReducedFlashingToggle::frame() {
    if (caption) showOnOff(*caption, prefs(), core::keys::kReducedFlashing, "Reduced flashing", "Az yanıp sönme");
}

}  // namespace frontend
