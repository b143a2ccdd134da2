#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// The convex hull of a set of local points: ramps and wedges.
class ConvexHullCollider final : public Collider {
public:
    explicit ConvexHullCollider(std::vector<glm::vec3> points) : Collider(ColliderShape::hull(std::move(points))) {}
};

}  // namespace platform
