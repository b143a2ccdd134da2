/*
 * Flips the stored ghost option on a press and redraws the caption at once; the caption is also
 * refreshed every frame, provided the scene supplies one.
 */
#include "frontend/GhostToggle.h"

#include "core/OptionKeys.h"
#include "frontend/OnOffCaption.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void GhostToggle::reflect(platform::Reflection& r) {
    r.operation("Toggle", this, &GhostToggle::Toggle);
    r.field("caption", caption);
}

void GhostToggle::Toggle() {
    flipOption(prefs(), core::options::kGhost);
    frame();
}

void GhostToggle::frame() {
    if (caption) showOnOff(*caption, prefs(), core::options::kGhost, "Ghost car", "Hayalet araba");
}

}  // namespace frontend
