#pragma once
// A ray test that sees solid colliders only. Physics .cpp files only.
#include "platform/physics/detail/BulletMath.h"

namespace platform::physics_detail {

// Closest hit among solid colliders: triggers are passed through, and so are the colliders of
// the body whose id is `skipBody` (0 skips none).
struct SolidRay final : btCollisionWorld::ClosestRayResultCallback {
    SolidRay(const btVector3& from, const btVector3& to, int skipBody)
        : ClosestRayResultCallback(from, to), skipBody(skipBody) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o->hasContactResponse() || (skipBody != 0 && o->getUserIndex2() == skipBody)) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    int skipBody;
};

}  // namespace platform::physics_detail
