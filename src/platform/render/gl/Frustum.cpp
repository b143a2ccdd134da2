#include "platform/render/gl/Frustum.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace platform {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix: a clip-space point is inside when -w <= x, y, z <= w.
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                              {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]},
                              {m[0][3], m[1][3], m[2][3], m[3][3]}};
    for (int axis = 0; axis < 3; ++axis) {
        // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result): axis is 0..2
        planes_[axis * 2] = row[3] + row[axis];
        planes_[axis * 2 + 1] = row[3] - row[axis];
    }
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::intersects(const WorldBox& box) const {
    return std::ranges::all_of(planes_, [&](const glm::vec4& p) {
        const glm::vec3 n(p);
        // The box's reach towards the plane's inside against how far its centre is outside.
        return !(glm::dot(n, box.centre) + p.w < -glm::dot(glm::abs(n), box.half));
    });
}

bool Frustum::intersects(glm::vec3 centre, float radius) const {
    return std::ranges::all_of(planes_,
                               [&](const glm::vec4& p) { return !(glm::dot(glm::vec3(p), centre) + p.w < -radius); });
}

}  // namespace platform
