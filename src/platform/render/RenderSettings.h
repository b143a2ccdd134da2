#pragma once

namespace platform {

// What the renderer may spend its time on beyond the lit meshes. Everything is on by default.
struct RenderSettings {
    bool shadows = true;     // the sun's shadow map
    bool sky = true;         // the sky's gradient and sun disc; off, the camera's clear colour shows
    bool lensFlares = true;  // glows round lamps in view
    bool smoke = true;       // particle sprites
};

}  // namespace platform
