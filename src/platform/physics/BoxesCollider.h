#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// Boxes that act as one collider: a barrier that runs round a bend, or any wall built of several
// pieces. A body sliding from piece to piece stays in the one contact, so a scrape along the
// whole run is one collision. Meant to stay static, like GroundCollider: put it on an object
// without a RigidBody.
class BoxesCollider final : public Collider {
public:
    explicit BoxesCollider(std::vector<ColliderShape::BoxPiece> pieces)
        : Collider(ColliderShape::boxes(std::move(pieces))) {}
};

}  // namespace platform
