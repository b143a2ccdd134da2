/*
 * A ball given by its radius in local units, centred on `center`.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : Collider(ColliderShape::sphere(radius)) {}
    float radius() const { return shape().radius; }
};

}  // namespace platform
