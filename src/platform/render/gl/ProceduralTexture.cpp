/*
 * Paints small square RGBA tiles in memory and hands them out by name. make() picks a painting
 * function, which takes an opaque white tile from blank(), walks its texels row by row and writes
 * them through Painter. Variation comes from grain(), a hash of coordinates, so a name gives the
 * same tile each time. No state is kept between calls.
 */
#include "platform/render/gl/ProceduralTexture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Painter {
    ProceduralTexture& t;
    void set(int x, int y, float r, float g, float b, float a = 1) {
        // Rows lie one after another, four bytes a texel: in a 256 tile, (1, 2) starts at byte
        // 2052. x and y must be within the tile, as nothing checks them here.
        std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * t.size + x) * 4];
        p[0] = static_cast<std::uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255);
        p[1] = static_cast<std::uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255);
        p[2] = static_cast<std::uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255);
        p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
    }
};

// Cheap repeatable grain: a hash of the texel.
float grain(int x, int y) {
    // Unsigned arithmetic wraps by definition, so large products are fine; signed overflow would
    // be undefined.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

ProceduralTexture blank(int size, ProceduralTexture::Mapping mapping, float tile) {
    ProceduralTexture t;
    t.size = size;
    t.rgba.assign(static_cast<std::size_t>(size) * size * 4, 255);
    t.mapping = mapping;
    t.tileMetres = tile;
    return t;
}

// Across the road: u runs kerb to kerb; along: v covers one 6 m dash period.
ProceduralTexture asphalt() {
    ProceduralTexture t = blank(256, ProceduralTexture::Mapping::Road, 6);
    Painter p{t};
    for (int y = 0; y < t.size; ++y)
        for (int x = 0; x < t.size; ++x) {
            const float u = (x + 0.5f) / t.size, v = (y + 0.5f) / t.size;
            float k = 0.36f + 0.08f * grain(x, y);
            // At 256 texels the kerb lines cover columns 8 to 11 and 244 to 247.
            const bool edge = (u > 0.03f && u < 0.045f) || (u > 0.955f && u < 0.97f);
            const bool centre = std::abs(u - 0.5f) < 0.01f && v < 0.5f;
            if (edge || centre) k = 0.95f;
            p.set(x, y, k, k, k * 1.02f);
        }
    return t;
}

// A facade of 4 x 4 windows, some lit, over one 12 m tile.
ProceduralTexture windows() {
    ProceduralTexture t = blank(256, ProceduralTexture::Mapping::PerMetre, 12);
    Painter p{t};
    const int cell = t.size / 4;
    for (int y = 0; y < t.size; ++y)
        for (int x = 0; x < t.size; ++x) {
            const int cx = x % cell, cy = y % cell;
            // A cell is 64 texels, so the pane spans columns 13 to 51 and rows 17 to 51.
            const bool pane = cx > cell * 0.2f && cx < cell * 0.8f && cy > cell * 0.25f && cy < cell * 0.8f;
            const float wall = 0.85f + 0.1f * grain(x / 3, y / 3);
            if (!pane) {
                p.set(x, y, wall, wall, wall);
                continue;
            }
            // Hashed by window, not by texel, so a whole pane is lit or dark together.
            const bool lit = grain(x / cell, y / cell + 7) > 0.7f;
            const bool mullion = std::abs(cx - cell / 2) < 1;
            if (mullion) p.set(x, y, 0.3f, 0.3f, 0.3f);
            else if (lit) p.set(x, y, 0.95f, 0.85f, 0.55f);
            else p.set(x, y, 0.18f, 0.24f, 0.32f + 0.1f * (1 - static_cast<float>(cy) / cell));
        }
    return t;
}

// Chequered start and checkpoint marks: 1 m squares.
ProceduralTexture checker() {
    ProceduralTexture t = blank(64, ProceduralTexture::Mapping::PerMetre, 2);
    Painter p{t};
    for (int y = 0; y < t.size; ++y)
        for (int x = 0; x < t.size; ++x) {
            // 32 texels are 1 m here, and an odd sum of column and row is dark: texel (40, 10)
            // gives 1 + 0.
            const float k = ((x / 32) + (y / 32)) % 2 ? 0.08f : 1.0f;
            p.set(x, y, k, k, k);
        }
    return t;
}

// The painted outline of a parking bay: sides and the back line; open at the front (v = 1).
ProceduralTexture parkingBay() {
    ProceduralTexture t = blank(128, ProceduralTexture::Mapping::MeshUv, 1);
    t.cutout = true;
    Painter p{t};
    for (int y = 0; y < t.size; ++y)
        for (int x = 0; x < t.size; ++x) {
            const float u = (x + 0.5f) / t.size, v = (y + 0.5f) / t.size;
            const bool line = u < 0.06f || u > 0.94f || v < 0.05f;
            // Unpainted texels stay white under zero alpha, so filtering across a line's edge
            // would not darken it.
            p.set(x, y, 1, 1, 1, line ? 1.0f : 0.0f);
        }
    return t;
}

}  // namespace

ProceduralTexture ProceduralTexture::make(std::string_view name) {
    if (name == "asphalt") return asphalt();
    if (name == "windows") return windows();
    if (name == "checker") return checker();
    if (name == "parkingBay") return parkingBay();
    return {};
}

}  // namespace platform
