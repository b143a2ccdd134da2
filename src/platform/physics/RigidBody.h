#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace platform {

namespace physics_detail {
class BulletWorld;
struct BodyEntry;
}  // namespace physics_detail

// Makes its object move under physics. Its shape is made of the solid colliders on its object
// and on descendants that have no body of their own; trigger colliders there ride along.
//
// Dynamic (the default): gravity, contacts and forces move it, and the physics step writes its
// pose into the object's transform. Writing that transform from a script teleports the body
// there at the next step, keeping its velocity.
// Kinematic: it goes where its transform says (scripts move it, as traffic cars and pedestrians
// are moved) and pushes dynamic bodies it meets; nothing pushes it back. Switching to kinematic
// freezes it where it stands; switching back releases it at rest. Overlaps it is part of carry on
// through a switch. Units: metres, seconds, kilograms.
class RigidBody final : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float kg);

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);

    // World velocity at the centre of mass, metres per second; zero while kinematic.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 metresPerSecond);
    // Radians per second about world axes.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 radiansPerSecond);

    // Pushes with a force (newtons, world axes) through the centre of mass during the next step
    // only; call it each physicsStep for a lasting force.
    void addForce(glm::vec3 newtons);

    // The centre of mass in the object's local space; a low one keeps a car on its wheels.
    glm::vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(glm::vec3 local);

    // Read when the body joins the world. Damping: fractions of linear and angular velocity lost
    // per second (air drag and the like), 0..1.
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    float friction = 0.5f;     // of the body's surfaces against others
    bool keepUpright = false;  // no contact or force turns it: a walking character stays on its feet

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class physics_detail::BulletWorld;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    glm::vec3 centerOfMass_{0.0f};
    // Kept here while the body is not in the world, and handed over when it joins.
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngularVelocity_{0.0f};
    physics_detail::BodyEntry* entry_ = nullptr;
};

}  // namespace platform
