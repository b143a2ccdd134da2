#include "platform/render/gl/UiAtlas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/system/Log.h"

namespace platform {
namespace {

// The font occupies the left part of the atlas; sprites the strip on the right.
constexpr int kFontWidth = 1536;
// Sprites stand four to a row, so the atlas must be at least 1536 + 4 * 128 = 2048 wide. The
// nineteen drawn here fill five rows, 640 pixels high.
constexpr int kSpriteCell = 128;

// Every code point the game's texts use in Turkish and English, and the punctuation and signs a
// text table may reach for.
struct Range {
    char32_t first, last;
};
constexpr Range kRanges[] = {{0x20, 0x7e},     {0xa0, 0x17f},    {0x2010, 0x2027}, {0x20ac, 0x20ac},
                             {0x20ba, 0x20ba}, {0x2190, 0x2193}, {0x2713, 0x2713}};

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes a distance in pixels, negative inside the shape: -0.5 gives 1, 0 gives 0.5 and 0.5 gives
// 0, an edge one pixel wide.
float smooth(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

}  // namespace

UiAtlas::UiAtlas(const UiFontFiles& font) : pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0) {
    bakeFont(font);
    drawSprites();
}

void UiAtlas::bakeFont(const UiFontFiles& font) {
    std::vector<unsigned char> faces[2] = {readFile(font.regular), readFile(font.bold)};
    if (faces[0].empty()) {
        Log::write("UI font '" + font.regular + "' cannot be read: texts will not show");
        return;
    }
    if (faces[1].empty()) faces[1] = faces[0];

    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, pixels_.data(), kFontWidth, kHeight, kWidth, 1, nullptr);
    for (int face = 0; face < 2; ++face) {
        for (const Range& r : kRanges) {
            const int count = static_cast<int>(r.last - r.first) + 1;
            std::vector<stbtt_packedchar> chars(count);
            stbtt_PackFontRange(&pack, faces[face].data(), 0, kBakeSize, static_cast<int>(r.first), count,
                                chars.data());
            for (int i = 0; i < count; ++i) {
                const stbtt_packedchar& c = chars[i];
                if (c.x1 == 0 && c.y1 == 0 && c.xadvance == 0) continue;  // not in the font, or no room
                glyphs_[face][r.first + static_cast<char32_t>(i)] = Glyph{c.xoff,
                                                                          c.yoff,
                                                                          c.xoff2,
                                                                          c.yoff2,
                                                                          static_cast<float>(c.x0) / kWidth,
                                                                          static_cast<float>(c.y0) / kHeight,
                                                                          static_cast<float>(c.x1) / kWidth,
                                                                          static_cast<float>(c.y1) / kHeight,
                                                                          c.xadvance};
            }
        }
    }
    stbtt_PackEnd(&pack);

    stbtt_fontinfo info;
    stbtt_InitFont(&info, faces[0].data(), 0);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    ascent_ = ascent * scale;
    descent_ = -descent * scale;
    lineGap_ = gap * scale;
}

const UiAtlas::Glyph* UiAtlas::glyph(char32_t codePoint, bool bold) const {
    const auto& table = glyphs_[bold ? 1 : 0];
    if (auto it = table.find(codePoint); it != table.end()) return &it->second;
    // The question mark comes from the same face. The result is null only if that is absent too,
    // as when the font could not be read, so callers must check.
    if (auto it = table.find(U'?'); it != table.end()) return &it->second;
    return nullptr;
}

const UiAtlas::Sprite* UiAtlas::sprite(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : &it->second;
}

void UiAtlas::drawSprites() {
    using Shape = std::function<float(float x, float y)>;  // coverage 0..1 at a point in -1..1
    int cell = 0;
    auto add = [&](const char* name, float border, const Shape& coverage) {
        assert(cell < (kWidth - kFontWidth) / kSpriteCell * (kHeight / kSpriteCell) && "the atlas has no cell left");
        const int cx = kFontWidth + (cell % 4) * kSpriteCell, cy = (cell / 4) * kSpriteCell;
        ++cell;
        // A pixel of margin all round keeps filtering from bleeding in neighbours.
        const int inner = kSpriteCell - 2;
        for (int y = 0; y < inner; ++y)
            for (int x = 0; x < inner; ++x) {
                const float px = (x + 0.5f) / inner * 2 - 1, py = (y + 0.5f) / inner * 2 - 1;
                pixels_[static_cast<std::size_t>(cy + 1 + y) * kWidth + cx + 1 + x] =
                    static_cast<std::uint8_t>(std::lround(255 * std::clamp(coverage(px, py), 0.0f, 1.0f)));
            }
        sprites_[name] =
            Sprite{static_cast<float>(cx + 1) / kWidth, static_cast<float>(cy + 1) / kHeight,
                   static_cast<float>(cx + 1 + inner) / kWidth, static_cast<float>(cy + 1 + inner) / kHeight, border};
    };
    const float px = 2.0f / (kSpriteCell - 2);  // one sprite pixel in -1..1 units
    auto disc = [px](float x, float y, float r) { return smooth((std::hypot(x, y) - r) / px); };

    add("white", 0, [](float, float) { return 1.0f; });
    whiteU_ = sprites_["white"].u0 * 0.5f + sprites_["white"].u1 * 0.5f;
    whiteV_ = sprites_["white"].v0 * 0.5f + sprites_["white"].v1 * 0.5f;
    add("rounded", 0.3f, [px](float x, float y) {
        const float r = 0.5f;
        const float qx = std::max(std::abs(x) - (1 - r), 0.0f), qy = std::max(std::abs(y) - (1 - r), 0.0f);
        return smooth((std::hypot(qx, qy) - r + px) / px);
    });
    // A soft-edged rounded rectangle for shadows, and the outline a focused element wears.
    add("softShadow", 0.5f, [](float x, float y) {
        const float qx = std::max(std::abs(x) - 0.2f, 0.0f), qy = std::max(std::abs(y) - 0.2f, 0.0f);
        const float d = std::hypot(qx, qy) / 0.8f;
        return d >= 1 ? 0.0f : (1 - d) * (1 - d);
    });
    add("roundedFrame", 0.3f, [px](float x, float y) {
        const float r = 0.5f;
        const float qx = std::max(std::abs(x) - (1 - r), 0.0f), qy = std::max(std::abs(y) - (1 - r), 0.0f);
        const float d = std::hypot(qx, qy) - r;
        return smooth((d + px) / px) - smooth((d + 0.14f) / px);
    });
    // Light falling on a rounded button from above.
    add("roundedGloss", 0.3f, [px](float x, float y) {
        const float r = 0.5f;
        const float qx = std::max(std::abs(x) - (1 - r), 0.0f), qy = std::max(std::abs(y) - (1 - r), 0.0f);
        return smooth((std::hypot(qx, qy) - r + px) / px) * std::clamp(0.5f - 0.7f * y, 0.0f, 1.0f);
    });
    add("circle", 0, [&](float x, float y) { return disc(x, y, 1 - px); });
    add("ring", 0, [&](float x, float y) { return disc(x, y, 1 - px) - disc(x, y, 0.78f); });
    add("softDot", 0, [](float x, float y) { return std::exp(-4.0f * (x * x + y * y)) * (x * x + y * y < 1); });
    add("glow", 0, [](float x, float y) {
        const float d = std::hypot(x, y);
        const float streak = std::exp(-40 * y * y) * (1 - std::abs(x)) * 0.6f;
        return std::max(std::pow(std::max(0.0f, 1 - d), 2.5f), streak);
    });
    auto arrow = [px](float x, float y) {  // pointing right
        const float edge = std::max({-x - 0.6f, std::abs(y) * 1.1f + x - 0.6f});
        return smooth(edge / px);
    };
    add("arrowRight", 0, arrow);
    add("arrowLeft", 0, [arrow](float x, float y) { return arrow(-x, y); });
    add("arrowDown", 0, [arrow](float x, float y) { return arrow(y, x); });
    add("arrowUp", 0, [arrow](float x, float y) { return arrow(-y, x); });
    add("steeringWheel", 0, [&](float x, float y) {
        const float rim = disc(x, y, 1 - px) - disc(x, y, 0.8f);
        const float hub = disc(x, y, 0.25f);
        const float spokes = (std::abs(y) < 0.09f || (y > 0 && std::abs(x) < 0.09f)) && std::hypot(x, y) < 0.85f;
        return std::max({rim, hub, spokes});
    });
    add("gradient", 0, [](float, float y) { return 1 - 0.5f * (y + 1) * 0.5f; });
    drawIcons(add);
}

// The police equipment's icons, the dial needle and the menus' icons, in the same -1..1 square
// (y down).
void UiAtlas::drawIcons(const std::function<void(const char*, float, const std::function<float(float, float)>&)>& add) {
    const float px = 2.0f / (kSpriteCell - 2);
    auto box = [px](float x, float y, float cx, float cy, float hw, float hh) {
        return smooth(std::max(std::abs(x - cx) - hw, std::abs(y - cy) - hh) / px);
    };
    // A stroke from a to b, `half` thick on each side.
    auto stroke = [px](float x, float y, float ax, float ay, float bx, float by, float half) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return smooth((std::hypot(x - ax - t * dx, y - ay - t * dy) - half) / px);
    };
    // Short rays fanning out from (cx, cy) between radii r0 and r1, `count` of them over `spread`
    // degrees around straight up.
    auto rays = [stroke](float x, float y, float cx, float cy, float r0, float r1, int count, float spread) {
        float c = 0;
        for (int i = 0; i < count; ++i) {
            const float a = (-90 - spread / 2 + spread * static_cast<float>(i) / static_cast<float>(count - 1)) *
                            std::numbers::pi_v<float> / 180;
            c = std::max(c, stroke(x, y, cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a),
                                   cy + r1 * std::sin(a), 0.07f));
        }
        return c;
    };
    auto disc = [px](float x, float y, float cx, float cy, float r) {
        return smooth((std::hypot(x - cx, y - cy) - r) / px);
    };

    // A rotating beacon on its base, flashing.
    add("siren", 0, [=](float x, float y) {
        const float dome = y < 0.35f ? disc(x, y, 0, 0.35f, 0.42f) : 0.0f;
        return std::max({dome, box(x, y, 0, 0.5f, 0.62f, 0.13f), rays(x, y, 0, 0.35f, 0.58f, 0.9f, 5, 150)});
    });
    // An air horn: a flaring bell on a short pipe.
    add("horn", 0, [=](float x, float y) {
        const float along = (x + 0.75f) / 1.3f;
        const float bell =
            (along >= 0 && along <= 1) ? smooth((std::abs(y) - (0.1f + 0.45f * along * along)) / px) : 0.0f;
        return std::max({bell, box(x, y, 0.6f, 0, 0.06f, 0.6f), box(x, y, -0.82f, 0, 0.1f, 0.14f)});
    });
    // A handheld radio: the body with its speaker slots cut out, and the antenna.
    add("radio", 0, [=](float x, float y) {
        float slots = 0;
        for (float sy : {-0.05f, 0.12f, 0.29f}) slots = std::max(slots, box(x, y, 0, sy, 0.2f, 0.035f));
        return std::max(box(x, y, 0.05f, 0.25f, 0.38f, 0.62f) - slots, box(x, y, -0.2f, -0.6f, 0.06f, 0.3f));
    });
    // The roof light bar, shining.
    add("lightBar", 0, [=](float x, float y) {
        return std::max(box(x, y, 0, 0.45f, 0.85f, 0.17f), rays(x, y, 0, 0.45f, 0.4f, 0.85f, 5, 130));
    });
    // A pair of grille flashers.
    add("flashers", 0, [=](float x, float y) {
        return std::max({disc(x, y, -0.42f, 0.3f, 0.25f), disc(x, y, 0.42f, 0.3f, 0.25f),
                         rays(x, y, -0.42f, 0.3f, 0.38f, 0.7f, 3, 100), rays(x, y, 0.42f, 0.3f, 0.38f, 0.7f, 3, 100)});
    });
    // The hazard triangle: an outline.
    add("hazard", 0, [=](float x, float y) {
        auto inside = [&](float r) {
            // Signed distance to a triangle pointing up, its corners r from the centre.
            const float k = std::sqrt(3.0f);
            const float e1 = (k * x - y) * 0.5f - r * 0.5f, e2 = (-k * x - y) * 0.5f - r * 0.5f, e3 = y - r * 0.5f;
            return smooth(std::max({e1, e2, e3}) / px);
        };
        return inside(0.92f) - inside(0.5f);
    });
    // A dial needle from the centre upwards, tapering to its tip, on a hub.
    add("needle", 0, [=](float x, float y) {
        const float along = std::clamp((0.15f - y) / 1.07f, 0.0f, 1.0f);
        const float blade = (y <= 0.15f && y >= -0.92f) ? smooth((std::abs(x) - (0.06f - 0.045f * along)) / px) : 0.0f;
        return std::max(blade, disc(x, y, 0, 0, 0.1f));
    });

    // The menus' icons: the shops, the way back, play, pause, the coin, the padlock, the fitted
    // mark.
    auto star = [px](float x, float y, float outer, float inner) {
        // Five points, one straight up; within each point's half the edge runs straight from the
        // point's tip to the notch beside it.
        const float k = 2 * std::numbers::pi_v<float> / 5;
        const float a = std::abs(std::remainder(std::atan2(x, -y), k));
        const float tipX = outer, notchX = inner * std::cos(k / 2), notchY = inner * std::sin(k / 2);
        const float ex = notchX - tipX, ey = notchY;  // tip to notch
        const float dx = std::cos(a), dy = std::sin(a);
        const float edge = tipX * ey / (dx * ey - dy * ex);  // where the ray from the centre meets the edge
        return smooth((std::hypot(x, y) - edge) / px);
    };
    add("iconPaint", 0, [&](float x, float y) {  // a drop
        const float body = disc(x, y, 0, 0.3f, 0.55f);
        const float tip = (y < 0.3f && std::abs(x) < (y + 0.85f) * 0.5f) ? 1.0f : 0.0f;
        return std::max(body, tip * (y > -0.85f));
    });
    add("iconTint", 0, [&](float x, float y) {  // a window with a shaded half
        const float frame = box(x, y, 0, 0, 0.85f, 0.65f) - box(x, y, 0, 0, 0.72f, 0.52f);
        return std::max(frame, box(x, y, 0, 0, 0.72f, 0.52f) * (x + y < 0 ? 0.9f : 0.35f));
    });
    add("iconSpoiler", 0, [&](float x, float y) {  // a wing on two posts
        return std::max({box(x, y, 0, -0.35f, 0.9f, 0.14f), box(x, y, -0.45f, 0.1f, 0.08f, 0.35f),
                         box(x, y, 0.45f, 0.1f, 0.08f, 0.35f), box(x, y, 0, 0.55f, 0.75f, 0.1f)});
    });
    add("iconWheel", 0, [&](float x, float y) {
        const float tyre = disc(x, y, 0, 0, 0.95f) - disc(x, y, 0, 0, 0.72f);
        const float hub = disc(x, y, 0, 0, 0.2f);
        float spokes = 0;
        for (int i = 0; i < 5; ++i) {
            const float a = 6.2831853f * i / 5;
            spokes = std::max(spokes, stroke(x, y, 0, 0, 0.75f * std::sin(a), -0.75f * std::cos(a), 0.08f));
        }
        return std::max({tyre, hub, spokes});
    });
    add("iconPlate", 0, [&](float x, float y) {
        const float plate = box(x, y, 0, 0, 0.92f, 0.45f) - box(x, y, 0, 0, 0.8f, 0.33f);
        float marks = 0;
        for (float cx : {-0.5f, -0.15f, 0.2f, 0.55f}) marks = std::max(marks, box(x, y, cx, 0, 0.1f, 0.18f));
        return std::max(plate, marks);
    });
    add("iconSticker", 0, [&](float x, float y) { return star(x, y, 0.95f, 0.42f); });
    add("iconCamber", 0, [&](float x, float y) {  // two wheels leaning in at the top
        return std::max({stroke(x, y, -0.75f, 0.7f, -0.45f, -0.7f, 0.16f),
                         stroke(x, y, 0.75f, 0.7f, 0.45f, -0.7f, 0.16f), box(x, y, 0, 0.8f, 0.9f, 0.06f)});
    });
    add("iconText", 0, [&](float x, float y) {  // the letter T over a line
        return std::max(
            {box(x, y, 0, -0.7f, 0.7f, 0.12f), box(x, y, 0, 0.05f, 0.12f, 0.7f), box(x, y, 0, 0.88f, 0.8f, 0.05f)});
    });
    add("iconLight", 0, [&](float x, float y) {  // a lamp with its beam
        const float lamp = disc(x, y, -0.45f, 0, 0.42f);
        float rays = 0;
        for (float ry : {-0.55f, 0.0f, 0.55f}) rays = std::max(rays, stroke(x, y, 0.15f, ry * 0.6f, 0.9f, ry, 0.07f));
        return std::max(lamp, rays);
    });
    add("iconBack", 0, [&](float x, float y) {  // a chevron pointing left
        return std::max(stroke(x, y, -0.45f, 0, 0.35f, -0.7f, 0.14f), stroke(x, y, -0.45f, 0, 0.35f, 0.7f, 0.14f));
    });
    add("iconPause", 0, [&](float x, float y) {
        return std::max(box(x, y, -0.32f, 0, 0.17f, 0.7f), box(x, y, 0.32f, 0, 0.17f, 0.7f));
    });
    add("iconPlay", 0,
        [px](float x, float y) { return smooth(std::max(-x - 0.55f, std::abs(y) * 1.25f + x - 0.7f) / px); });
    add("iconCoin", 0, [&](float x, float y) {
        return std::max(disc(x, y, 0, 0, 0.95f) - disc(x, y, 0, 0, 0.78f), box(x, y, 0, 0, 0.14f, 0.45f));
    });
    add("iconLock", 0, [&](float x, float y) {
        const float shackle = y < 0 ? disc(x, y, 0, 0, 0.55f) - disc(x, y, 0, 0, 0.35f) : 0.0f;
        const float legs = std::max(box(x, y, -0.45f, 0.05f, 0.1f, 0.1f), box(x, y, 0.45f, 0.05f, 0.1f, 0.1f));
        return std::max({shackle, legs, box(x, y, 0, 0.45f, 0.7f, 0.45f) - disc(x, y, 0, 0.4f, 0.12f)});
    });
    add("iconCheck", 0, [&](float x, float y) {
        return std::max(stroke(x, y, -0.7f, 0.05f, -0.2f, 0.55f, 0.16f),
                        stroke(x, y, -0.2f, 0.55f, 0.75f, -0.55f, 0.16f));
    });
    add("iconPerson", 0, [&](float x, float y) {  // a head over shoulders
        const float shoulders = y > 0.25f ? disc(x, y, 0, 0.95f, 0.7f) : 0.0f;
        return std::max(disc(x, y, 0, -0.35f, 0.38f), shoulders * (y < 0.9f));
    });
    // The title's badge (the sticker's star goes in its middle).
    add("shield", 0, [px](float x, float y) {
        const float top = std::max(std::abs(x) - 0.85f, -y - 0.9f);
        // Below the shoulders the sides close in on a rounded point.
        const float below = std::max(y - 0.1f, 0.0f);
        const float point = std::hypot(x, below) - 0.85f + 0.4f * below;
        return smooth(std::max(top, y > 0.1f ? point : -1.0f) / px);
    });
}

}  // namespace platform
