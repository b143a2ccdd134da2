#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Script.h"

namespace platform {

class RigidBody;
class SceneObject;

// Walks a character from three inputs that its driver writes every frame: a move stick and a
// jump request. Put it on the character's root, whose position is the feet, with a capsule
// collider on it or a child and the body addBody makes. Each physics step it sets the body's horizontal velocity from
// the inputs, steps up kerbs no higher than `stepHeight`, jumps while on the ground, and turns the root to face its
// motion. Buildings and cars stop it as any solid body would; a car can push it.
class CharacterController final : public Script {
public:
    std::string_view className() const override { return "CharacterController"; }
    void reflect(Reflection& r) override;

    // The inputs, held until written again. The move is read in the main camera's frame, flattened
    // onto the ground (vertical +1 walks away from the camera), or in world axes (+z) without one.
    float horizontal = 0;  // -1 left .. 1 right
    float vertical = 0;    // -1 back .. 1 forward
    bool jump = false;     // jumps whenever it is true and the feet are on the ground

    float walkSpeed = 4.5f;   // metres per second at full deflection
    float jumpSpeed = 4.8f;   // metres per second upwards at take-off
    float turnRate = 720;     // degrees per second towards the motion
    float stepHeight = 0.3f;  // metres: the highest kerb it walks up
    float radius = 0.3f;      // of its capsule, metres: how far ahead it looks for a kerb

    // The body a character needs, on its root: dynamic, upright and frictionless (the controller
    // sets its velocity; friction would only make it stick to walls). Call it while building.
    static RigidBody& addBody(SceneObject& character, float kilograms = 75);

    bool grounded() const { return grounded_; }
    // Metres per second over the ground, what its walking animation follows.
    float speed() const;

protected:
    void wake() override;
    void physicsStep() override;

private:
    glm::vec3 wantedMotion() const;  // unit or shorter, on the ground plane
    bool onGround() const;
    void climbKerb(glm::vec3 direction);
    void face(glm::vec3 direction, float dt);

    RigidBody* body_ = nullptr;
    bool grounded_ = false;
};

}  // namespace platform
