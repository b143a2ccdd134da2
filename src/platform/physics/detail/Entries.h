#pragma once
// What the physics world keeps per collider and per body. Physics .cpp files only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ScriptList.h"

namespace platform {
class Collider;
class RigidBody;
}  // namespace platform

namespace platform::physics_detail {

struct BodyEntry;

// Tells a Bullet object's user pointer apart: a collider of its own or a body.
enum class OwnerKind : int { Collider = 1, Body = 2 };

struct ColliderEntry {
    Collider* collider = nullptr;
    BodyEntry* body = nullptr;  // null for a static collider
    std::unique_ptr<btCollisionShape> shape;
    // Its own Bullet object: a static collider, or a trigger riding on a body. Null for a solid
    // part of a body, which is a child of the body's compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;                              // in the body's compound, for a solid part
    btTransform offset = btTransform::getIdentity();  // pose in the body's frame
    // Sum of the transform change counts from the collider's object up to its body's object
    // (exclusive), or up to the root for a static collider: it changes whenever a script moved it.
    std::uint32_t stamp = 0;
    std::size_t slot = 0;  // index in the world's list
    bool wake = true;      // a static one: stays awake for the next step
    bool listed = false;   // a static one: on the world's list to look at
    ScriptList scripts;    // on the collider's object
    // Switched off while contacts were being delivered: out of the game, still in Bullet until
    // the delivery is done.
    bool leaving = false;
};

struct BodyEntry {
    RigidBody* body = nullptr;
    int id = 0;  // shared by its Bullet objects, so they never pair
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderEntry*> parts;                      // by compound child index
    std::vector<ColliderEntry*> riders;                     // its triggers
    btTransform centerOfMass = btTransform::getIdentity();  // in the object's frame
    std::uint32_t stamp = 0;                                // of the body's object, up to the root
    std::size_t slot = 0;
    bool wake = true;     // a kinematic one: stays awake for the next step
    bool listed = false;  // on the world's list to look at
    // A dynamic one: awake after the step before, and asleep after this one, so Bullet still
    // brought its contacts up to date in this step.
    bool awakeBefore = false;
    bool dozedOff = false;
    ScriptList scripts;    // on the body's object
    bool leaving = false;  // as for a collider
};

}  // namespace platform::physics_detail
