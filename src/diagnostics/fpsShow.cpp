/*
 * Keeps a running average of the unscaled frame time and draws it as text over the screen. frame
 * updates the average, and gui formats it afresh at each draw.
 */
#include "diagnostics/fpsShow.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Gui.h"

namespace diagnostics {

void fpsShow::reflect(platform::Reflection& r) { r.field("deltaTime", deltaTime); }

// The average starts at 0 and closes a tenth of the gap per frame: with steady 0.02 s frames it
// reads 0.002, then 0.0038, so the first rates shown are far too high.
void fpsShow::frame() { deltaTime += (time().unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string fpsShow::format(float dt) {
    // Before the first frame the average is 0; show an infinite rate rather than divide by it.
    const float fps = dt > 0 ? 1.0f / dt : INFINITY;
    char buf[64];
    if (std::isfinite(fps)) std::snprintf(buf, sizeof buf, "%.1f ms (%ld fps)", dt * 1000.0f, std::lround(fps));
    else std::snprintf(buf, sizeof buf, "%.1f ms (\xE2\x88\x9E fps)", dt * 1000.0f);
    return buf;
}

void fpsShow::gui() {
    const int w = engine().system().screenWidth();
    const int h = engine().system().screenHeight();
    platform::Gui::Style style;
    style.alignment = platform::Gui::Align::UpperLeft;
    // Integer arithmetic on the screen height: 1080 gives a font size of 64.
    style.fontSize = h * 6 / 100;
    style.color = {1, 0, 0, 1};
    engine().gui().label({0, 0, w, h * 2 / 100}, format(deltaTime), style);
}

}  // namespace diagnostics
