#include "core/QualityPresets.h"

#include "core/OptionKeys.h"

namespace core::options {

const QualityPreset& qualityPreset(const platform::PrefsStore& prefs) {
    const int stored = value(prefs, kQuality);
    for (const QualityPreset& p : kQualityPresets)
        if (p.quality == stored) return p;
    return kQualityPresets[QualityMedium - 1];
}

int qualityForFrameTime(double frameSeconds) {
    constexpr double kFrame = 1.0 / 60;
    // Share of a 60 Hz frame: under 0.7 leaves the high preset room; the medium preset's lowest
    // render scale draws half the pixels, so up to about twice the frame can still be held.
    if (frameSeconds <= 0.7 * kFrame) return QualityHigh;
    if (frameSeconds <= 1.8 * kFrame) return QualityMedium;
    return QualityLow;
}

}  // namespace core::options
