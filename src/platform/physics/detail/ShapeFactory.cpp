/*
 * Turns a collider's description and scale into a Bullet shape. The switch on the kind works the
 * scale into the dimensions themselves, so the result needs no scaling of its own. Several boxes
 * come back as one compound that also holds its pieces, leaving the caller a single pointer to
 * keep.
 */
#include "platform/physics/detail/ShapeFactory.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "platform/scene/Transform.h"

namespace platform::physics_detail {
namespace {

// A compound owns none of its children; this one keeps its pieces for as long as it lives.
class OwningCompound final : public btCompoundShape {
public:
    void add(const btTransform& pose, std::unique_ptr<btCollisionShape> piece) {
        addChildShape(pose, piece.get());
        pieces_.push_back(std::move(piece));
    }

private:
    std::vector<std::unique_ptr<btCollisionShape>> pieces_;
};

}  // namespace

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, glm::vec3 scale) {
    scale = glm::abs(scale);
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(toBt(0.5f * shape.size * scale));
        case ColliderShape::Kind::Sphere:
            // A sphere stays round, so the largest factor wins: radius 0.5 under scale (1, 3, 2)
            // gives 1.5.
            return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Kind::Capsule: {
            const float radius = shape.radius * std::max(scale.x, scale.z);
            // Bullet's height is the straight part between the two cap centres.
            const float straight = std::max(0.0f, shape.height * scale.y - 2 * radius);
            // The height counts the caps: height 2 with radius 0.5 leaves 1 straight, while height
            // 0.8 would leave -0.2 and becomes 0, a sphere.
            return std::make_unique<btCapsuleShape>(radius, straight);
        }
        case ColliderShape::Kind::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            for (glm::vec3 p : shape.points) hull->addPoint(toBt(p * scale), false);
            // The points went in without updating the bounds; this one pass after the last does
            // it.
            hull->recalcLocalAabb();
            return hull;
        }
        case ColliderShape::Kind::Boxes: {
            auto compound = std::make_unique<OwningCompound>();
            for (const ColliderShape::BoxPiece& piece : shape.pieces)
                compound->add(toBt(piece.center * scale, Transform::quatFromEuler(piece.euler)),
                              std::make_unique<btBoxShape>(toBt(0.5f * piece.size * scale)));
            return compound;
        }
        case ColliderShape::Kind::Ground: break;
    }
    // Ground ignores the scale: an endless plane through y = 0, facing up.
    return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
}

}  // namespace platform::physics_detail
