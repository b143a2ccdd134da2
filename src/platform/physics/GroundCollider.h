#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// An endless flat ground: the plane through the object's position, facing its local +y.
// Meant to stay static; put it on an object without a RigidBody.
class GroundCollider final : public Collider {
public:
    GroundCollider() : Collider(ColliderShape::ground()) {}
};

}  // namespace platform
