#pragma once
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/WorldBox.h"

namespace platform {

// The six planes of a view-projection (perspective or orthographic): what lies wholly outside
// one of them cannot show. The far plane is the camera's far clip, so that is culled too.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    bool intersects(const WorldBox& box) const;
    bool intersects(glm::vec3 centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz inward normal, w offset; normalised
};

}  // namespace platform
