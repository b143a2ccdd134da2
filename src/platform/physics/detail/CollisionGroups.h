#pragma once
// Which colliders Bullet pairs at all. Physics .cpp files only.
#include <btBulletDynamicsCommon.h>

namespace platform {
class Collider;
}

namespace platform::physics_detail {

// One group per way a collider moves, solid or trigger. The masks pair exactly what can report
// or push: a trigger with anything unless both sides are static, solids when one side is
// dynamic. Two static or kinematic solids never touch, as nothing could move them apart.
// Above those bits, a Bullet object's group holds the scene's layers of its colliders and its
// mask the layers they meet; a pair needs both the motion and the layers to agree.
struct CollisionGroups {
    enum : int {
        Dynamic = 1 << 0,
        DynamicTrigger = 1 << 1,
        Kinematic = 1 << 2,
        KinematicTrigger = 1 << 3,
        Static = 1 << 4,
        StaticTrigger = 1 << 5,
        All = (1 << 6) - 1,
    };
    enum class Motion { Static, Kinematic, Dynamic };
    static constexpr int kLayerShift = 6;

    static int group(Motion m, bool trigger);
    static int mask(int group);
    // The layer bits of one collider, as group and mask bits.
    static int layerGroup(const Collider& c);
    static int layerMask(const Collider& c);
    // Whether two colliders' layers let them pair.
    static bool meet(const Collider& a, const Collider& b);
};

// Bullet's broadphase filter: the group masks, and no pair between objects of one body.
class CollisionFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace platform::physics_detail
