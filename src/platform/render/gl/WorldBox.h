#pragma once
#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

// An axis-aligned box round something drawn, in world units: what culling and light picking test.
struct WorldBox {
    glm::vec3 centre{0};
    glm::vec3 half{0};  // half extents, never negative

    // The box round a mesh's own box (`localCentre` ± `localHalf`) once `model` has placed it.
    static WorldBox of(const glm::mat4& model, glm::vec3 localCentre, glm::vec3 localHalf) {
        WorldBox b;
        b.centre = glm::vec3(model * glm::vec4(localCentre, 1));
        for (int axis = 0; axis < 3; ++axis) b.half += glm::abs(glm::vec3(model[axis])) * localHalf[axis];
        return b;
    }

    // Distance from `p` to the nearest point of the box; 0 inside.
    float distanceTo(glm::vec3 p) const {
        const glm::vec3 outside = glm::max(glm::abs(p - centre) - half, glm::vec3(0));
        return std::sqrt(outside.x * outside.x + outside.y * outside.y + outside.z * outside.z);
    }
};

}  // namespace platform
