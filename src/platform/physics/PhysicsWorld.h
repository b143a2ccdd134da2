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
namespace physics_detail { class BulletWorld; }

// A scene's physics: every active collider, body and vehicle of the scene. Get it with
// scene.system<PhysicsWorld>(); components join and leave it by themselves as they activate and
// deactivate. Each fixed step (after every script's physicsStep) it takes in what scripts moved,
// simulates 0.02 s, writes dynamic bodies back into their transforms, and then sends the trigger
// and collision callbacks (see Collider).
class PhysicsWorld final : public SceneSystem {
public:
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
