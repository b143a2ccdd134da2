/*
 * Turns a collider's motion and scene layer into Bullet filter bits, and uses them to turn pairs
 * away in the broadphase. Motion and layer bits come from separate methods; the filter reads both
 * from one combined group and mask per object, then compares body ids.
 */
#include "platform/physics/detail/CollisionGroups.h"

#include <cassert>

#include "platform/physics/Collider.h"

namespace platform::physics_detail {

int CollisionGroups::group(Motion m, bool trigger) {
    switch (m) {
        case Motion::Dynamic: return trigger ? DynamicTrigger : Dynamic;
        case Motion::Kinematic: return trigger ? KinematicTrigger : Kinematic;
        case Motion::Static: break;
    }
    return trigger ? StaticTrigger : Static;
}

int CollisionGroups::mask(int group) {
    switch (group) {
        case Kinematic: return Dynamic | DynamicTrigger | KinematicTrigger | StaticTrigger;
        case StaticTrigger: return Dynamic | DynamicTrigger | KinematicTrigger | Kinematic;
        case Static: return Dynamic | DynamicTrigger | KinematicTrigger;
        default: return All;
    }
}

namespace {

// A layer out of range is taken as layer 0.
int layerOf(const Collider& c) {
    const bool valid = c.layer >= 0 && c.layer < Collider::kLayers;
    assert(valid && "a collider's layer is 0 .. Collider::kLayers - 1");
    return valid ? c.layer : 0;
}

}  // namespace

int CollisionGroups::layerGroup(const Collider& c) { return 1 << (kLayerShift + layerOf(c)); }

// Layer n lands on bit n + 6, so meets = 0b101 sets bits 6 and 8.
int CollisionGroups::layerMask(const Collider& c) { return static_cast<int>(c.meets) << kLayerShift; }

bool CollisionGroups::meet(const Collider& a, const Collider& b) {
    return (a.meets >> layerOf(b) & 1u) && (b.meets >> layerOf(a) & 1u);
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const int ab = a->m_collisionFilterGroup & b->m_collisionFilterMask;
    const int ba = b->m_collisionFilterGroup & a->m_collisionFilterMask;
    constexpr int motion = CollisionGroups::All;
    // Each side's group must be in the other's mask, with motion and layers tested apart: a shared
    // layer bit alone must not let two static solids through.
    if (!(ab & motion) || !(ba & motion) || !(ab & ~motion) || !(ba & ~motion)) return false;
    const int bodyA = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
    const int bodyB = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
    // Body ids start at 1, so 0 marks an object without a body, and two of those may still pair.
    return bodyA == 0 || bodyA != bodyB;
}

}  // namespace platform::physics_detail
