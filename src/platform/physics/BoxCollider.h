#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A box of the given full edge lengths, centred on `center`.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f)) : Collider(ColliderShape::box(size)) {}
    glm::vec3 size() const { return shape().size; }
};

}  // namespace platform
