#pragma once
// The Bullet world behind PhysicsWorld. Physics .cpp files only.
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/CollisionGroups.h"
#include "platform/physics/detail/Entries.h"
#include "platform/physics/detail/PairTracker.h"
#include "platform/physics/detail/VehicleBinding.h"

namespace platform {
class Collider;
class Component;
class RaycastVehicle;
class RigidBody;
class Scene;
class SceneObject;
class Script;
struct Contact;
}  // namespace platform

namespace platform::physics_detail {

class BulletWorld {
public:
    explicit BulletWorld(Scene& scene);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }

    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void reconfigure(RigidBody& b);
    void add(RaycastVehicle& v);
    void remove(RaycastVehicle& v);

    void step(float dt);
    std::optional<PhysicsWorld::RayHit> raycast(glm::vec3 from, glm::vec3 to, const RigidBody* skip) const;

private:
    struct Vehicle {
        RaycastVehicle* component;
        std::unique_ptr<VehicleBinding> binding;
    };

    // Joining a body or the world as a static collider.
    void attach(ColliderEntry& e, BodyEntry* body);
    void detach(ColliderEntry& e);
    BodyEntry* ownerOf(const Collider& c) const;
    static std::pair<int, int> bodyFilter(const BodyEntry& b);  // Bullet group and mask
    void addRigid(BodyEntry& b);
    void addRider(ColliderEntry& e);
    btCollisionShape* shapeFor(const BodyEntry& b) const;
    void refreshShape(BodyEntry& b);
    void updateMassProperties(BodyEntry& b);
    btTransform bodyPose(const BodyEntry& b) const;

    // What scripts moved reaches Bullet: the entries on the scene's moved list, and those that
    // joined or stayed awake last step, which may rest now.
    void takeInScriptMoves();
    void lookAt(BodyEntry& b);
    void lookAt(ColliderEntry& c);
    void takeInMoves(BodyEntry& b);
    void takeInMove(ColliderEntry& c);
    void moveRiders(BodyEntry& b);
    void wakeOrRest(BodyEntry& b, bool awake);
    void writeBackDynamicBodies();
    void bindVehicles();
    void unbindVehicles(const BodyEntry& b);
    static bool standsStill(const Collider& c);
    void collectContacts();
    void dispatch(const std::vector<ContactEvent>& events);

    // Contact hooks may switch colliders and bodies off or on, destroy or create them. While any
    // delivery is under way, entries leave and join the world only on paper (a leaving one hears
    // nothing more); the lists and Bullet catch up once the outermost delivery returns.
    class Delivery;
    void tell(ColliderEntry& self, Collider& other, ContactEvent::Type type);
    void deliver(const ColliderEntry& self, const std::vector<Script*>& scripts, const Contact& contact,
                 ContactEvent::Type type);
    void settle();
    void addNow(Collider& c);
    void addNow(RigidBody& b);
    void removeNow(ColliderEntry& e);
    void removeNow(BodyEntry& b);
    void forgetJoining(const Component& c);

    Scene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    CollisionFilter filter_;

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<Vehicle> vehicles_;
    // The entries on each object whose transform the world watches.
    struct OnObject {
        BodyEntry* body = nullptr;
        std::vector<ColliderEntry*> colliders;
    };
    std::unordered_map<const SceneObject*, OnObject> onObject_;
    void watch(SceneObject& o, BodyEntry* body, ColliderEntry* collider);
    void unwatch(SceneObject& o, const BodyEntry* body, const ColliderEntry* collider);
    std::vector<SceneObject*> moved_;       // scratch: the scene's moved list of this step
    std::vector<BodyEntry*> bodiesToLook_;  // each listed once, until the next step
    std::vector<ColliderEntry*> staticsToLook_;
    std::vector<BodyEntry*> bodiesLooking_;  // scratch: the lists being worked through
    std::vector<ColliderEntry*> staticsLooking_;
    int nextBodyId_ = 1;
    PairTracker pairs_{PhysicsWorld::kApartSteps};
    std::vector<ContactEvent> events_;

    int delivering_ = 0;  // nesting depth of contact deliveries
    struct Leaving {
        ColliderEntry* collider;  // one of the two is set
        BodyEntry* body;
    };
    std::vector<Leaving> leaving_;         // in the order they left
    std::vector<Ref<Component>> joining_;  // colliders and bodies, in the order they joined
};

}  // namespace platform::physics_detail
