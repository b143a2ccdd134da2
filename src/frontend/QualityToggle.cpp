/*
 * Cycles the stored quality preset and captions the one in force. Press and caption both ask
 * qualityPreset(), so they agree on the starting point.
 */
#include "frontend/QualityToggle.h"

#include <string>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "core/QualityPresets.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace options = core::options;

void QualityToggle::reflect(platform::Reflection& r) {
    r.operation("Cycle", this, &QualityToggle::Cycle);
    r.field("caption", caption);
}

void QualityToggle::Cycle() {
    const int now = options::qualityPreset(prefs()).quality;
    // Counts on the presets being consecutive integers from low to high: high wraps to low, any
    // other moves up by one.
    prefs().writeInt(options::kQuality, now == options::QualityHigh ? options::QualityLow : now + 1);
    frame();
}

void QualityToggle::frame() {
    if (!caption) return;
    const options::QualityPreset& p = options::qualityPreset(prefs());
    if (core::keys::turkishChosen(prefs())) caption->setText("Kalite: " + std::string(p.turkish));
    else caption->setText("Quality: " + std::string(p.english));
}

}  // namespace frontend
