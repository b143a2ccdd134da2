/*
 * Sorts Bullet objects into one-bit groups and decides which pairs the broadphase keeps. The
 * filter reads the group and mask stored on each proxy, then the body id in the object's second
 * user index.
 */
#include "platform/physics/detail/CollisionGroups.h"

namespace platform::physics_detail {

int CollisionGroups::group(Motion m, bool trigger) {
    switch (m) {
        case Motion::Dynamic: return trigger ? DynamicTrigger : Dynamic;
        case Motion::Kinematic: return trigger ? KinematicTrigger : Kinematic;
        case Motion::Static: break;
    }
    return trigger ? StaticTrigger : Static;
}

// The masks must stay symmetric, since the filter tests both directions: Static lists
// KinematicTrigger, and that group's default mask lists Static.
int CollisionGroups::mask(int group) {
    switch (group) {
        case Kinematic: return Dynamic | DynamicTrigger | KinematicTrigger | StaticTrigger;
        case StaticTrigger: return Dynamic | DynamicTrigger | KinematicTrigger | Kinematic;
        case Static: return Dynamic | DynamicTrigger | KinematicTrigger;
        default: return All;
    }
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    const int bodyA = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
    const int bodyB = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
    // Id 0 means no body: 0 with 0 pairs, 3 with 3 does not.
    return bodyA == 0 || bodyA != bodyB;
}

}  // namespace platform::physics_detail
