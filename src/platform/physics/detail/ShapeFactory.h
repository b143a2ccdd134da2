#pragma once
// Builds the Bullet shape for a collider. Physics .cpp files only.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/detail/BulletMath.h"

namespace platform::physics_detail {

// The shape scaled by the object's world scale (absolute per-axis factors).
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, glm::vec3 scale);

}  // namespace platform::physics_detail
