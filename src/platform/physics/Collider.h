#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace platform {

class RigidBody;
namespace physics_detail {
class BulletWorld;
struct ColliderEntry;
}  // namespace physics_detail

// A collision volume on an object. Without a RigidBody on the object or an ancestor it is a
// static collider: it does not move under physics, but wherever a script puts its transform is
// where it is at the next step. Under a RigidBody it moves with that body (solid colliders form
// the body's shape; triggers ride along as sensors).
//
// A trigger reports every collider that overlaps it, solid or trigger, unless neither side can
// move; colliders of the same body never report each other. After each physics step, the
// enabled scripts on the collider's object and on its body's object get triggerEnter then
// triggerStay on the first step of an overlap, triggerStay on each later step and triggerExit
// once when it ends; two solid colliders that start touching get collisionEnter, once per
// contact: a contact lasts until they have been apart for PhysicsWorld::kApartSteps steps in a
// row, so a scrape along a wall is one collision. A collider that leaves the world (its object
// deactivated or destroyed, the collider disabled) ends its overlaps and contacts at once: the
// other side gets triggerExit inside that call, and touching again after it returns is a new
// collisionEnter.
class Collider : public Component {
public:
    const ColliderShape& shape() const { return shape_; }

    // Set before the collider joins the world (build time); a change later takes effect the next
    // time it joins.
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // shape offset in the object's local space

    // Which colliders it can meet at all, a scene's choice: it sits in one of kLayers layers and
    // meets those whose bits are set in `meets`; two colliders pair (touch, push, report) only when
    // each meets the other's layer. Everything starts in layer 0, meeting every layer. Set
    // before the collider joins the world, as isTrigger.
    static constexpr int kLayers = 16;
    int layer = 0;
    std::uint16_t meets = 0xFFFF;

    // The body this collider moves with, or nullptr for a static collider.
    RigidBody* attachedBody() const;

protected:
    explicit Collider(ColliderShape shape) : shape_(std::move(shape)) {}
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class physics_detail::BulletWorld;
    ColliderShape shape_;
    physics_detail::ColliderEntry* entry_ = nullptr;  // set while in the world
};

}  // namespace platform
