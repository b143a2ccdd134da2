/*
 * Paints the icon in plain code: each pixel tests sample points against the rounded rectangles and
 * the star, then averages the colours hit. The shapes live in a fixed 256-unit square with y
 * growing downwards, so one description serves every size.
 */
#include "app/window/GameIcon.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace app {
namespace {

struct Colour {
    float r, g, b;
};

// Shapes in the SVG's 256 x 256 units.
struct RoundedRect {
    float x, y, w, h, radius;
    Colour colour;
    bool contains(float px, float py) const {
        // (cx, cy) is the nearest point of the rectangle shrunk by the radius; a point belongs to
        // the shape when it is no farther from there than the radius. In the first shape (10, 10)
        // is measured from (56, 56): 46 * 46 * 2 = 4232 exceeds 48 * 48 = 2304, so the corner is
        // cut.
        const float cx = std::fmax(x + radius, std::fmin(px, x + w - radius));
        const float cy = std::fmax(y + radius, std::fmin(py, y + h - radius));
        if (px < x || px > x + w || py < y || py > y + h) return false;
        const float dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= radius * radius;
    }
};

// clang-format off
constexpr std::array<RoundedRect, 3> kRects = {{
    {8, 8, 240, 240, 48, {0.086f, 0.188f, 0.361f}},
    {48, 40, 76, 36, 10, {0.898f, 0.224f, 0.208f}},
    {132, 40, 76, 36, 10, {0.118f, 0.533f, 0.898f}},
}};
// clang-format on
constexpr Colour kStarColour{0.949f, 0.718f, 0.02f};

// The five-pointed star centred at (128, 160), outer radius 68, inner 28.
bool inStar(float px, float py) {
    std::array<float, 20> p{};
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 68.0f : 28.0f;
        // Starting at -90 degrees puts the first tip at (128, 92), straight up, and the 36-degree
        // steps alternate tips and notches.
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        p[2 * i] = 128 + r * std::cos(a);
        p[2 * i + 1] = 160 + r * std::sin(a);
    }
    bool inside = false;  // even-odd rule
    for (int i = 0, j = 9; i < 10; j = i++) {
        const float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // A horizontal edge fails the first test, so the division never sees yi equal to yj.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace

std::vector<unsigned char> paintGameIcon(int size) {
    constexpr int kSamples = 4;  // per axis, for smooth edges
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    const float scale = 256.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) * scale;
                    const float py = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) * scale;
                    const Colour* c = nullptr;
                    for (const RoundedRect& rect : kRects)
                        if (rect.contains(px, py)) c = &rect.colour;
                    // The last shape hit gives the colour, so the star is tested after the
                    // rectangles it lies on.
                    if (inStar(px, py)) c = &kStarColour;
                    if (!c) continue;
                    r += c->r, g += c->g, b += c->b, a += 1;
                }
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            if (a > 0) {
                // Colour is divided by the samples that hit, not by all 16, so edge pixels keep
                // their full colour and only alpha fades: 8 hits give alpha 128.
                out[0] = static_cast<unsigned char>(std::lround(255 * r / a));
                out[1] = static_cast<unsigned char>(std::lround(255 * g / a));
                out[2] = static_cast<unsigned char>(std::lround(255 * b / a));
            }
            out[3] = static_cast<unsigned char>(std::lround(255 * a / (kSamples * kSamples)));
        }
    return rgba;
}

}  // namespace app
