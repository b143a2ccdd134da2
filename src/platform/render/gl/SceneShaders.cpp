/*
 * Holds GLSL sources as text with switches, from which different programs can be compiled. The lit
 * pair tests GLOSSY, TEXTURED, CUTOUT, SHADOWED, PIXEL_LAMPS and FOGGED, and takes
 * PIXEL_LAMP_SLOTS as a number, as kLamps does MAX_LIGHTS; these must be defined after the
 * #version line, which GLSL wants first. The lit vertex shader calls lamp(), so kLamps has to
 * stand before its main(). Ambient light, corner lamps and the sun on matte surfaces are worked
 * out per vertex; shadow, fog, pixel lamps and gloss per pixel. The depth pair fills the shadow
 * map.
 */
#include "platform/render/gl/SceneShaders.h"

namespace platform {

// Light falls with the square of the share of the range left: 1 at the lamp, (1 - 0.5) squared =
// 0.25 at half the range, 0 from the range outwards, so dropping a lamp that is out of range
// leaves no edge. A spot fades in over the outer 30% of its cosine span: with a half-angle cosine
// of 0.8 it starts at 0.8 and is full at 0.86. The 1e-4 floor avoids a division by zero when the
// surface is at the lamp. The range must be above zero.
const char* const SceneShaders::kLamps = R"(
uniform vec4 uLightPosition[MAX_LIGHTS];   // xyz, range
uniform vec4 uLightColor[MAX_LIGHTS];      // rgb * intensity, 1 for spots
uniform vec4 uLightDirection[MAX_LIGHTS];  // xyz along the beam, cosine of the half angle
// What lamp i gives a surface at `world` facing `n`.
vec3 lamp(int i, vec3 world, vec3 n) {
    vec3 toLight = uLightPosition[i].xyz - world;
    float d = length(toLight);
    vec3 l = toLight / max(d, 1e-4);
    float fall = clamp(1.0 - d / uLightPosition[i].w, 0.0, 1.0);
    fall *= fall;
    if (uLightColor[i].w > 0.5) {
        float c = dot(-l, uLightDirection[i].xyz);
        fall *= smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.3), c);
    }
    return uLightColor[i].rgb * fall * max(dot(n, l), 0.0);
}
)";

// iLights and iVertexLights are indices into the lamp arrays, stored as floats, with a negative
// value for an empty slot. The outputs sit under the same #if conditions as the matching inputs in
// kLitFragment; change them together or programs may fail to link. Per-metre mapping multiplies
// positions by the copy's scale, so a side 1 unit wide scaled by 24 shows two 12 m tiles, not one
// stretched. Road mapping expects positions from -0.5 to 0.5 across the short side, which gives u
// from 0 to 1. iEmission.a scales the shadow offset, and 0 switches it off.
const char* const SceneShaders::kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iLights;
layout(location = 10) in vec4 iVertexLights;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform float uShadowTexel;  // metres one shadow-map texel covers
uniform int uMapping;      // 1 mesh uv, 2 per metre, 3 road
uniform float uTileMetres;
uniform bool uFlipU;
uniform bool uDoubleSided;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
// Matte: the colour under the ambient light and the corner lamps (with its glow, untextured)
// and under the sun before its shadow. Glossy: the ambient light and corner lamps alone.
out vec3 vLit;
#ifndef GLOSSY
out vec3 vSunLit;
#endif
#if defined(GLOSSY) || defined(PIXEL_LAMPS)
out vec3 vNormal;
out vec4 vColor;
#endif
#if defined(GLOSSY) || defined(FOGGED)
out vec3 vFromEye;
#endif
#if defined(GLOSSY) || defined(TEXTURED)
out vec3 vEmission;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
out vec3 vShadow;
#endif
#ifdef PIXEL_LAMPS
// The lamps lit at each pixel: the offset to each is exact when blended across a face, so only
// its length and the lamp's fall-off are left to the pixel. A slot with no lamp is black.
out vec3 vToLamp[PIXEL_LAMP_SLOTS];
flat out vec4 vLampColor[PIXEL_LAMP_SLOTS];  // rgb * intensity, 1 / range
flat out vec4 vLampBeam[PIXEL_LAMP_SLOTS];   // along the beam, cosine of the half angle (-2: all round)
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec3 scale = vec3(length(iModel[0].xyz), length(iModel[1].xyz), length(iModel[2].xyz));
    // Scale without shear: the inverse transpose is the matrix with each axis divided by its scale squared.
    vec3 normal = normalize(mat3(iModel) * (aNormal / max(scale * scale, vec3(1e-8))));
#ifdef TEXTURED
    vec3 metres = aPosition * scale;
    vec3 n = abs(aNormal);
    if (uMapping == 1) {
        vUv = aUv;
    } else if (uMapping == 2) {
        // Facades on the sides; tops and bottoms take a corner of plain wall.
        vUv = n.y > 0.7 ? vec2(0.01) : vec2(n.x > n.z ? -metres.z * sign(aNormal.x) : metres.x * sign(aNormal.z), -metres.y) / uTileMetres;
    } else {
        vUv = scale.x >= scale.z ? vec2(aPosition.z + 0.5, metres.x / uTileMetres) : vec2(aPosition.x + 0.5, metres.z / uTileMetres);
    }
    if (uFlipU) vUv.x = 1.0 - vUv.x;
#endif
#if defined(GLOSSY) || defined(PIXEL_LAMPS)
    vNormal = normal;
    vColor = iColor;
#endif
#if defined(GLOSSY) || defined(FOGGED)
    vFromEye = world.xyz - uCameraPosition;
#endif
#if defined(GLOSSY) || defined(TEXTURED)
    vEmission = iEmission.rgb;
#endif
#ifdef SHADOWED
    // A copy that casts into the sun's map looks itself up a little off its surface, towards
    // the sun's side and the more the more it leans from the sun, so that it never finds its own
    // depth texels in front of it (streaks of self-shadow). The rest (floors, roads) cast
    // nothing and look up where they are, so shadows meet what casts them.
    float facing = dot(normal, uSunDirection);
    float lean = sqrt(max(1.0 - facing * facing, 0.0));
    vec3 offset = iEmission.a * uShadowTexel * (normal * (sign(facing) * (0.6 + 2.0 * lean)) + uSunDirection * 2.0);
    vShadow = (uShadowMatrix * vec4(world.xyz + offset, 1.0)).xyz;
#endif
#ifdef PIXEL_LAMPS
    for (int k = 0; k < PIXEL_LAMP_SLOTS; ++k) {
        int i = max(int(iLights[k]), 0);
        vToLamp[k] = uLightPosition[i].xyz - world.xyz;
        vLampColor[k] = iLights[k] >= 0.0 ? vec4(uLightColor[i].rgb, 1.0 / uLightPosition[i].w) : vec4(0.0);
        vLampBeam[k] = vec4(uLightDirection[i].xyz, uLightColor[i].w > 0.5 ? uLightDirection[i].w : -2.0);
    }
#endif
    // A face seen from behind (only double-sided meshes show one) is lit on the side in view.
    vec3 lit = uDoubleSided && dot(normal, uCameraPosition - world.xyz) < 0.0 ? -normal : normal;
    vec3 lamps = uAmbient * (0.75 + 0.25 * lit.y);
    for (int k = 0; k < 4; ++k)
        if (iVertexLights[k] >= 0.0) lamps += lamp(int(iVertexLights[k]), world.xyz, lit);
#ifdef GLOSSY
    vLit = lamps;
#else
    vLit = iColor.rgb * lamps;
    vSunLit = iColor.rgb * uSunColor * max(dot(lit, uSunDirection), 0.0);
#ifndef TEXTURED
    vLit += iEmission.rgb;
#endif
#endif
    gl_Position = uViewProjection * world;
}
)";

// Glass comes out more opaque than its tint: a base.a of 0.4 seen head on gives 0.4 + 0.6 * 0.3 =
// 0.58. Its colour is divided by that alpha because blending multiplies by it again. A round lamp
// carries a rim of -2, so the cone's smoothstep ends at -1.1, below any cosine, and yields 1; an
// empty slot is black and adds nothing. Normals turn over on back faces, which depends on the
// winding drawView() sets. Fog is mixed in last, so highlights and glow fade with the rest.
const char* const SceneShaders::kLitFragment = R"(#version 330 core
in vec3 vLit;
#ifndef GLOSSY
in vec3 vSunLit;
#endif
#if defined(GLOSSY) || defined(PIXEL_LAMPS)
in vec3 vNormal;
in vec4 vColor;
#endif
#if defined(GLOSSY) || defined(FOGGED)
in vec3 vFromEye;
#endif
#if defined(GLOSSY) || defined(TEXTURED)
in vec3 vEmission;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef SHADOWED
in vec3 vShadow;
#endif
#ifdef PIXEL_LAMPS
in vec3 vToLamp[PIXEL_LAMP_SLOTS];
flat in vec4 vLampColor[PIXEL_LAMP_SLOTS];
flat in vec4 vLampBeam[PIXEL_LAMP_SLOTS];
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uFogColor;
// Fog grows with the squared distance, from none at the fog's start to full at its end: a
// multiply and an add on the pixel's offset from the eye, no square root.
uniform vec2 uFogRamp;
out vec4 fragColor;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
#else
    const vec4 texel = vec4(1.0);
#endif
    // One hardware-filtered tap: a 2 x 2 comparison, blended, so an edge fades over a texel.
    // A wider kernel softens more but costs the software renderer a texture fetch per tap on
    // every sunlit pixel. The map's projection is orthographic (no divide), and past its edges
    // its border reads as lit.
#ifdef SHADOWED
    float shadow = texture(uShadowMap, vShadow);
#else
    const float shadow = 1.0;
#endif
#if defined(GLOSSY) || defined(PIXEL_LAMPS)
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
    vec3 pixelLamps = vec3(0.0);
#ifdef PIXEL_LAMPS
    for (int k = 0; k < PIXEL_LAMP_SLOTS; ++k) {
        float squared = max(dot(vToLamp[k], vToLamp[k]), 1e-8);
        float inverse = inversesqrt(squared);
        vec3 l = vToLamp[k] * inverse;
        float fall = clamp(1.0 - squared * inverse * vLampColor[k].w, 0.0, 1.0);
        float rim = vLampBeam[k].w;
        float cone = smoothstep(rim, mix(rim, 1.0, 0.3), dot(-l, vLampBeam[k].xyz));
        pixelLamps += vLampColor[k].rgb * (fall * fall * cone * max(dot(n, l), 0.0));
    }
#endif
#ifdef GLOSSY
    vec4 base = vColor * texel;
    // Faces turned from the sun are in their own shade, highlight and all.
    float facing = dot(n, uSunDirection);
    float sunlit = facing > 0.0 ? shadow : 0.0;
    vec3 light = vLit + pixelLamps + uSunColor * (max(facing, 0.0) * sunlit);
    vec3 toEye = normalize(-vFromEye);
    vec3 halfway = normalize(uSunDirection + toEye);
    vec3 shine = uSunColor * (pow(max(dot(n, halfway), 0.0), 48.0) * 0.35 * sunlit);
    vec3 color = base.rgb * light + shine + vEmission;
    // Glass, however light its tint, reflects the sky, more so at a glancing angle.
    if (base.a < 1.0) {
        float reflectance = 0.3 + 0.6 * pow(1.0 - abs(dot(n, toEye)), 3.0);
        vec3 above = mix(uFogColor, vec3(1.0), 0.35);
        vec3 sky = mix(above * 0.6, above, clamp(reflect(-toEye, n).y * 0.5 + 0.5, 0.0, 1.0));
        float alpha = base.a + (1.0 - base.a) * reflectance;
        color = (color * base.a + (sky + shine) * (alpha - base.a)) / alpha;
        base.a = alpha;
    }
    float alpha = base.a;
#else
    // Matte faces are flat or nearly so: the sun's angle, taken at the corners, is theirs, and
    // their colour came lit from the corners. Matte copies are opaque.
    vec3 color = vLit + vSunLit * shadow;
#ifdef PIXEL_LAMPS
    color += vColor.rgb * pixelLamps;
#endif
#ifdef TEXTURED
    color = color * texel.rgb + vEmission;
#endif
    float alpha = texel.a;
#endif
#ifdef FOGGED
    float fog = clamp(dot(vFromEye, vFromEye) * uFogRamp.x + uFogRamp.y, 0.0, 1.0);
    color = mix(color, uFogColor, fog);
#endif
    fragColor = vec4(color, alpha);
}
)";

// Uses locations 0 and 3 as the lit vertex shader does, so the same mesh and instance data serve
// both. drawShadows() passes the sun's matrix as uViewProjection. Normals, colours and lamps are
// not read, since only depth is wanted.
const char* const SceneShaders::kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Empty because GL writes the depth by itself. With no texture read and no discard, a caster is
// stored in its full shape, the holes of a cutout texture included.
const char* const SceneShaders::kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace platform
