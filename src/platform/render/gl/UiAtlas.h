#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/UiFontFiles.h"

namespace platform {

// One single-channel coverage texture holding everything flat the renderer draws: the glyphs of
// the UI font (regular and bold) and the sprite masks of images, flares and smoke, plus a white
// patch for plain rectangles. Built on the CPU; the renderer uploads pixels() once.
class UiAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1536;
    static constexpr float kBakeSize = 48;  // glyph pixel height as baked

    struct Glyph {
        float x0, y0, x1, y1;  // quad corners from the pen on the baseline, pixels at kBakeSize, y down
        float u0, v0, u1, v1;
        float advance;  // pixels at kBakeSize
    };
    struct Sprite {
        float u0, v0, u1, v1;
        float border;  // nine-slice corner size as a fraction of the sprite; 0 stretches it whole
    };

    // Reads the font's two faces. A font that cannot be read leaves the atlas without glyphs and
    // says so in the log: texts then draw nothing, the rest of the UI still does.
    explicit UiAtlas(const UiFontFiles& font);

    // The glyph of a code point; '?' for one the font lacks; nullptr only without a font.
    const Glyph* glyph(char32_t codePoint, bool bold) const;
    // Pixels at kBakeSize from the baseline up to the top of a line and down to its bottom.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    bool hasFont() const { return !glyphs_[0].empty(); }

    // A sprite mask by name ("rounded", "roundedFrame", "roundedGloss", "softShadow", "circle",
    // "ring", "softDot", "glow", "arrowLeft", "arrowRight", "arrowUp", "arrowDown", "steeringWheel",
    // "gradient", the equipment icons "siren", "horn", "radio", "lightBar", "flashers", "hazard",
    // the dial's "needle", which points up from the middle, the menus' icons "iconPaint",
    // "iconTint", "iconSpoiler", "iconWheel", "iconPlate", "iconSticker", "iconCamber", "iconText",
    // "iconLight", "iconBack", "iconPause", "iconPlay", "iconCoin", "iconLock", "iconCheck",
    // "iconPerson", and the
    // title's "shield"); nullptr if unknown.
    const Sprite* sprite(std::string_view name) const;
    // Texture coordinates inside the white patch.
    float whiteU() const { return whiteU_; }
    float whiteV() const { return whiteV_; }

    // Empty once taken: the texture is all the renderer keeps of them.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t> takePixels() { return std::move(pixels_); }

private:
    void bakeFont(const UiFontFiles& font);
    void drawSprites();
    void drawIcons(const std::function<void(const char*, float, const std::function<float(float, float)>&)>& add);

    std::vector<std::uint8_t> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_[2];  // regular, bold
    std::unordered_map<std::string, Sprite> sprites_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    float whiteU_ = 0, whiteV_ = 0;
};

}  // namespace platform
