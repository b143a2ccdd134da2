#pragma once
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/scene/SceneSystem.h"

namespace platform {

class Collider;
class RaycastVehicle;
class RigidBody;
class Scene;
namespace physics_detail {
class BulletWorld;
}

// A scene's physics: every active collider, body and vehicle of the scene. Get it with
// scene.system<PhysicsWorld>(); components join and leave it by themselves as they activate and
// deactivate. Each fixed step (after every script's physicsStep) it takes in what scripts moved,
// simulates 0.02 s, writes dynamic bodies back into their transforms, and then sends the trigger
// and collision callbacks (see Collider).
class PhysicsWorld final : public SceneSystem {
public:
    // Two solid colliders are in contact from the step they first touch until they have been
    // apart for this many steps in a row (0.06 s): a car sliding along a wall loses touch for a
    // step now and then as the solver pushes it off, and that must not count as a new collision.
    // A bounce that keeps them apart longer does. Triggers end the step their overlap does.
    static constexpr int kApartSteps = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void step(float dt) override;

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 metresPerSecondSquared);

    struct RayHit {
        glm::vec3 point;
        glm::vec3 normal;  // unit, facing back along the ray
        float distance;    // metres from the ray's start
    };
    // The nearest solid collider on the segment from `from` to `to` (world space) as the world
    // stood after the last step; triggers and the colliders of `skip` are passed through.
    std::optional<RayHit> raycast(glm::vec3 from, glm::vec3 to, const RigidBody* skip = nullptr) const;

    // Component side.
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void add(RaycastVehicle& v);
    void remove(RaycastVehicle& v);
    // A live body's settings changed.
    void bodyChanged(RigidBody& b);

private:
    std::unique_ptr<physics_detail::BulletWorld> bullet_;
};

}  // namespace platform
