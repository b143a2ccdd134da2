#include "platform/render/gl/SceneShaders.h"

namespace platform {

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
uniform int uMapping;      // 0 none, 1 mesh uv, 2 per metre, 3 road
uniform float uTileMetres;
uniform bool uFlipU;
uniform bool uDoubleSided;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec4 vShadow;
#ifdef PIXEL_LAMPS
// The lamps lit at each pixel: the offset to each is exact when blended across a face, so only
// its length and the lamp's fall-off are left to the pixel. A slot with no lamp is black.
out vec3 vToLamp[PIXEL_LAMP_SLOTS];
flat out vec4 vLampColor[PIXEL_LAMP_SLOTS];  // rgb * intensity, 1 / range
flat out vec4 vLampBeam[PIXEL_LAMP_SLOTS];   // along the beam, cosine of the half angle (-2: all round)
#endif
out vec3 vLamps;  // the ambient light and the lamps lit at the corners
out vec3 vSun;    // the sun on the face, before its shadow: what the matte programs take
// The depth pre-pass runs this same program's position, so its depths match the lit pass's exactly.
invariant gl_Position;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec3 scale = vec3(length(iModel[0].xyz), length(iModel[1].xyz), length(iModel[2].xyz));
    // Scale without shear: the inverse transpose is the matrix with each axis divided by its scale squared.
    vNormal = mat3(iModel) * (aNormal / max(scale * scale, vec3(1e-8)));
    vec3 metres = aPosition * scale;
    vec3 n = abs(aNormal);
    if (uMapping == 1) {
        vUv = aUv;
    } else if (uMapping == 2) {
        // Facades on the sides; tops and bottoms take a corner of plain wall.
        vUv = n.y > 0.7 ? vec2(0.01) : vec2(n.x > n.z ? -metres.z * sign(aNormal.x) : metres.x * sign(aNormal.z), -metres.y) / uTileMetres;
    } else if (uMapping == 3) {
        vUv = scale.x >= scale.z ? vec2(aPosition.z + 0.5, metres.x / uTileMetres) : vec2(aPosition.x + 0.5, metres.z / uTileMetres);
    } else {
        vUv = vec2(0.0);
    }
    if (uFlipU) vUv.x = 1.0 - vUv.x;
    vWorld = world.xyz;
    vColor = iColor;
    vEmission = iEmission.rgb;
    // A copy that casts into the sun's map looks itself up a little off its surface, towards
    // the sun's side and the more the more it leans from the sun, so that it never finds its own
    // depth texels in front of it (streaks of self-shadow). The rest (floors, roads) cast
    // nothing and look up where they are, so shadows meet what casts them.
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uSunDirection);
    float lean = sqrt(max(1.0 - facing * facing, 0.0));
    vec3 offset = iEmission.a * uShadowTexel * (normal * (sign(facing) * (0.6 + 2.0 * lean)) + uSunDirection * 2.0);
    vShadow = uShadowMatrix * vec4(world.xyz + offset, 1.0);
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
    vLamps = uAmbient * (0.75 + 0.25 * lit.y);
    vSun = uSunColor * max(dot(lit, uSunDirection), 0.0);
    for (int k = 0; k < 4; ++k)
        if (iVertexLights[k] >= 0.0) vLamps += lamp(int(iVertexLights[k]), world.xyz, lit);
    gl_Position = uViewProjection * world;
}
)";

const char* const SceneShaders::kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec4 vShadow;
#ifdef PIXEL_LAMPS
in vec3 vToLamp[PIXEL_LAMP_SLOTS];
flat in vec4 vLampColor[PIXEL_LAMP_SLOTS];
flat in vec4 vLampBeam[PIXEL_LAMP_SLOTS];
#endif
in vec3 vLamps;
in vec3 vSun;
uniform bool uTextured;
uniform sampler2D uTexture;
uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
// Fog grows with the squared distance, from none at the fog's start to full at its end: a
// multiply and an add on the pixel's offset from the eye, no square root.
uniform vec2 uFogRamp;
out vec4 fragColor;

float sunShadow() {
    if (!uShadows) return 1.0;
    // One hardware-filtered tap: a 2 x 2 comparison, blended, so an edge fades over a texel.
    // A wider kernel softens more but costs the software renderer a texture fetch per tap on
    // every sunlit pixel. The map's projection is orthographic (no divide), and past its edges
    // its border reads as lit.
    return texture(uShadowMap, vShadow.xyz);
}

void main() {
    vec4 base = vColor;
    if (uTextured) {
        vec4 t = texture(uTexture, vUv);
#ifdef CUTOUT
        if (t.a < 0.5) discard;
#endif
        base *= t;
    }
#if defined(GLOSSY) || defined(PIXEL_LAMPS)
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
#ifdef GLOSSY
    // Faces turned from the sun are in their own shade, highlight and all.
    float facing = dot(n, uSunDirection);
    float shadow = facing > 0.0 ? sunShadow() : 0.0;
    vec3 light = vLamps + uSunColor * (max(facing, 0.0) * shadow);
    vec3 halfway = normalize(uSunDirection + normalize(uCameraPosition - vWorld));
    vec3 shine = uSunColor * (pow(max(dot(n, halfway), 0.0), 48.0) * 0.35 * shadow);
#else
    // Matte faces are flat or nearly so: the sun's angle, taken at the corners, is theirs.
    vec3 light = vLamps + vSun * sunShadow();
    vec3 shine = vec3(0.0);
#endif
#ifdef PIXEL_LAMPS
    for (int k = 0; k < PIXEL_LAMP_SLOTS; ++k) {
        float squared = max(dot(vToLamp[k], vToLamp[k]), 1e-8);
        float inverse = inversesqrt(squared);
        vec3 l = vToLamp[k] * inverse;
        float fall = clamp(1.0 - squared * inverse * vLampColor[k].w, 0.0, 1.0);
        float rim = vLampBeam[k].w;
        float cone = smoothstep(rim, mix(rim, 1.0, 0.3), dot(-l, vLampBeam[k].xyz));
        light += vLampColor[k].rgb * (fall * fall * cone * max(dot(n, l), 0.0));
    }
#endif
    vec3 color = base.rgb * light + shine + vEmission;
#ifdef GLOSSY
    // Glass, however light its tint, reflects the sky, more so at a glancing angle.
    if (base.a < 1.0) {
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float reflectance = 0.3 + 0.6 * pow(1.0 - abs(dot(n, toEye)), 3.0);
        vec3 above = mix(uFogColor, vec3(1.0), 0.35);
        vec3 sky = mix(above * 0.6, above, clamp(reflect(-toEye, n).y * 0.5 + 0.5, 0.0, 1.0));
        float alpha = base.a + (1.0 - base.a) * reflectance;
        color = (color * base.a + (sky + shine) * (alpha - base.a)) / alpha;
        base.a = alpha;
    }
#endif
    vec3 fromEye = vWorld - uCameraPosition;
    float fog = clamp(dot(fromEye, fromEye) * uFogRamp.x + uFogRamp.y, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

const char* const SceneShaders::kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

const char* const SceneShaders::kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace platform
