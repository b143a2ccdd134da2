#pragma once
#include <string_view>

#include "core/OptionKeys.h"
#include "platform/render/RenderSettings.h"

// The quality presets of the options panel: what the window's automatic render scale aims at,
// how far down it may go, and what the renderer draws beyond the lit meshes.
namespace core::options {

struct QualityPreset {
    int quality;  // the stored value, one of Quality
    std::string_view english, turkish;
    double frameSeconds;      // the frame time the render scale is lowered to hold
    float lowestRenderScale;  // the least share of the window the 3D view may draw at
    platform::RenderSettings render;
};

// clang-format off
inline constexpr QualityPreset kQualityPresets[] = {
    {QualityLow, "LOW", "DÜŞÜK", 1.0 / 60, 0.5f, {.shadows = false, .sky = false, .lensFlares = false, .smoke = false}},
    {QualityMedium, "MEDIUM", "ORTA", 1.0 / 60, 0.7f, {.shadows = true, .sky = true, .lensFlares = true, .smoke = true}},
    // Full detail first: it accepts 30 frames a second before it draws coarser.
    {QualityHigh, "HIGH", "YÜKSEK", 1.0 / 30, 0.85f, {.shadows = true, .sky = true, .lensFlares = true, .smoke = true}},
};
// clang-format on

// The stored preset; medium while the first frames have not been measured (headless runs never are).
const QualityPreset& qualityPreset(const platform::PrefsStore& prefs);

// The preset a machine suits whose frames, drawn with everything on at the full render scale,
// take `frameSeconds` of work: high with room to spare, medium where lowering the scale can
// make up the difference, else low.
int qualityForFrameTime(double frameSeconds);

}  // namespace core::options
