#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

// The sun's depth picture of the area around the viewer: what lies in it is shadowed.
class ShadowMap {
public:
    static constexpr int kSize = 1024;     // texels
    static constexpr float kRadius = 60;   // metres covered round the centre
    static constexpr float kTexelMetres = 2 * kRadius / kSize;

    ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Fits the sun's view round `centre`; returns the sun's view-projection for drawing depth.
    glm::mat4 fit(glm::vec3 centre, glm::vec3 towardsSun);
    // Binds the map as the target, cleared.
    void begin();
    // The matrix that takes world points to map coordinates (0..1) and depth.
    const glm::mat4& lookup() const { return lookup_; }
    GLuint texture() const { return depth_; }

private:
    GLuint framebuffer_ = 0, depth_ = 0;
    glm::mat4 lookup_{1};
};

}  // namespace platform
