/*
 * Formats the slider's value as text every frame and hands it to the readout only when it differs
 * from what is shown.
 */
#include "garage/CamberReadout.h"

#include <cmath>
#include <cstdio>

#include "core/PrefsKeys.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace garage {

void CamberReadout::reflect(platform::Reflection& r) {
    r.field("slider", slider);
    r.field("readout", readout);
}

std::string CamberReadout::caption(float degrees, bool turkish) {
    // Rounded first, so a value just below zero does not read "-0.0".
    const float tenths = std::round(degrees * 10);
    char text[32];
    // -3.46 becomes -35 tenths and prints "-3.5"; -0.04 rounds to negative zero, which equals 0
    // and so prints "0.0".
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(tenths == 0 ? 0.0f : tenths / 10));
    std::string s = text;
    if (turkish)
        if (const auto dot = s.find('.'); dot != std::string::npos) s[dot] = ',';
    return s + "\u00B0";
}

void CamberReadout::frame() {
    // Both references are needed, so with either one unset the readout keeps its text.
    if (!slider || !readout) return;
    const std::string shown = caption(slider->value(), core::keys::turkishChosen(prefs()));
    if (readout->text() != shown) readout->setText(shown);
}

}  // namespace garage
