#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// Upright along local y (a pedestrian): `height` is end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius = 0.3f, float height = 1.8f) : Collider(ColliderShape::capsule(radius, height)) {}
    float radius() const { return shape().radius; }
    float height() const { return shape().height; }
};

}  // namespace platform
