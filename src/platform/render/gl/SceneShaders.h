#pragma once

namespace platform {

// The sources of the lit mesh program and of the depth-only program of the sun's shadow map.
struct SceneShaders {
    // Point and spot lights per camera, the nearest first; each object takes the few of them
    // that reach it, so a pixel pays only for the lamps that light it.
    static constexpr int kMaxLights = 16;
    // Lamps lit at each pixel per copy, at most: the strongest where it is. A car's two
    // headlights fill them; its flashers, when on, take them where they shine brighter.
    static constexpr int kPixelLamps = 2;
    // The view's lamps and how one lights a surface, for both lit stages to include after their
    // version line, with MAX_LIGHTS defined as kMaxLights.
    static const char* const kLamps;
    static const char* const kLitVertex;
    // Both lit stages take the same switches: GLOSSY for the sun at each pixel and its highlight
    // (else the sun's angle and the corner lamps are the corners', the colour lit there),
    // TEXTURED for a texture, CUTOUT for one with holes, PIXEL_LAMPS for the lamps lit at each
    // pixel (PIXEL_LAMP_SLOTS defined as kPixelLamps), SHADOWED for the sun's shadow map,
    // FOGGED for the fog. LitPrograms builds them.
    static const char* const kLitFragment;
    static const char* const kDepthVertex;
    static const char* const kDepthFragment;
};

}  // namespace platform
