#pragma once
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

class GlShader;

// The sky behind everything a view drew: from the camera's clear colour at the horizon (where
// the fog meets it) to a deeper blue overhead, with the sun's disc and glow. Shades only the
// pixels nothing else covered.
class SkyPass {
public:
    SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    // Call after the opaque meshes, with depth testing on. `towardsSun` need not be normalised.
    int draw(const glm::mat4& viewProjection, glm::vec3 eye, glm::vec3 horizon, glm::vec3 towardsSun,
             glm::vec3 sunColor);

private:
    std::unique_ptr<GlShader> shader_;
    GLuint vao_ = 0;
};

}  // namespace platform
