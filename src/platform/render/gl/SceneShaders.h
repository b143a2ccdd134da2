#pragma once

namespace platform {

// The sources of the lit mesh program and of the depth-only program of the sun's shadow map;
// the view's depth pre-pass pairs the lit vertex program with the empty fragment one.
struct SceneShaders {
    static constexpr int kMaxLights = 8;  // point and spot lights per camera, the nearest first
    static const char* const kLitVertex;
    static const char* const kLitFragment;  // define CUTOUT for textures with holes
    static const char* const kDepthVertex;
    static const char* const kDepthFragment;
};

}  // namespace platform
