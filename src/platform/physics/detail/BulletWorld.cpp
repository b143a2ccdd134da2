#include "platform/physics/detail/BulletWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/ShapeFactory.h"
#include "platform/physics/detail/SolidRay.h"
#include "platform/scene/Contact.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace platform::physics_detail {
namespace {

using Motion = CollisionGroups::Motion;

// Solids this close count as touching, so a body resting on another does not flicker in and
// out of contact from one step to the next. Triggers need a real overlap.
constexpr float kTouchTolerance = 0.01f;

// Changes whenever the transform of o or of any ancestor below `stop` is written.
std::uint32_t chainStamp(const SceneObject& o, const SceneObject* stop) {
    // The sum is compared for equality and nothing else: counts of 3 on the object and 2 on its
    // parent give 5, and one write to the parent gives 6.
    std::uint32_t s = 0;
    for (const SceneObject* at = &o; at && at != stop; at = at->parent()) s += at->transform().changeCount();
    return s;
}

// Position and rotation only, as a btTransform here carries no scale; scale goes into the shape
// when a collider joins.
btTransform objectPose(const SceneObject& o) { return toBt(o.transform().position(), o.transform().rotation()); }

btTransform colliderPose(const Collider& c) {
    const Transform& t = c.transform();
    return toBt(t.transformPoint(c.center), t.rotation());
}

glm::vec3 worldScale(const Transform& t) {
    // The length of each matrix column is the scale along that axis, so a mirrored axis comes out
    // positive.
    const glm::mat4 m = t.localToWorld();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

Motion motionOf(const BodyEntry* b) {
    if (!b) return Motion::Static;
    return b->body->isKinematic() ? Motion::Kinematic : Motion::Dynamic;
}

template <class Entry>
void eraseSlot(std::vector<std::unique_ptr<Entry>>& list, Entry& e) {
    // Copied first, because the move below destroys e. The last entry fills the gap, so order is
    // not kept: erasing slot 1 of 4 puts the entry of slot 3 there and renumbers it.
    const std::size_t slot = e.slot;
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

bool boundsOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    const btBroadphaseProxy* pa = a.getBroadphaseHandle();
    const btBroadphaseProxy* pb = b.getBroadphaseHandle();
    // An object with no broadphase proxy has no bounds to compare, so it counts as overlapping and
    // its contact points decide.
    return !pa || !pb || TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax);
}

// Asleep through the whole step: Bullet tested none of its contacts (it never tests a pair of
// two sleeping objects), so they read as they did after the step before.
bool sleptThrough(const btCollisionObject& o) {
    if (o.isActive()) return false;
    return o.getUserIndex() != static_cast<int>(OwnerKind::Body) ||
           !static_cast<const BodyEntry*>(o.getUserPointer())->dozedOff;
}

Collider* colliderAt(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == static_cast<int>(OwnerKind::Collider))
        return static_cast<ColliderEntry*>(o->getUserPointer())->collider;
    // What is not a collider's own object is a body's, and the contact's child index picks the
    // part. A body using its single part's own shape has no compound child to name, so an index
    // out of range falls back to part 0.
    const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    if (b->parts.empty()) return nullptr;
    const std::size_t i = childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->parts.size() ? childIndex : 0;
    return b->parts[i]->collider;
}

}  // namespace

// Marks a contact delivery under way; the outermost one settles what hooks changed.
class BulletWorld::Delivery {
public:
    // Deliveries nest: dispatch holds one around the whole list and tell opens another inside it.
    // Only the drop back to 0 settles, and by then add and remove act at once again.
    explicit Delivery(BulletWorld& w) : world_(w) { ++world_.delivering_; }
    ~Delivery() {
        if (--world_.delivering_ == 0) world_.settle();
    }
    // A copy would lower the count in its destructor without having raised it.
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    BulletWorld& world_;
};

void BulletWorld::deliver(const ColliderEntry& self, const std::vector<Script*>& scripts, const Contact& contact,
                          ContactEvent::Type type) {
    // By index: a handler may add a script, which hears from the next event on. A handler may
    // also end the pair (its exit is then sent) or take self out of the world: the scripts after
    // it hear nothing more of this event.
    const bool exit = type == ContactEvent::Type::TriggerExit;
    for (std::size_t i = 0, n = scripts.size(); i < n; ++i) {
        // Tested again before each script, as the one before may have changed either answer. An
        // exit skips the pair test because it reports a pair that is already over.
        if (self.leaving || (!exit && !pairs_.contains(self.collider, contact.collider))) return;
        Script* s = scripts[i];
        switch (type) {
            case ContactEvent::Type::TriggerEnter: s->sendTriggerEnter(contact); break;
            case ContactEvent::Type::TriggerStay: s->sendTriggerStay(contact); break;
            case ContactEvent::Type::TriggerExit: s->sendTriggerExit(contact); break;
            case ContactEvent::Type::CollisionEnter: s->sendCollisionEnter(contact); break;
        }
    }
}

// Tells one side of a pair, which is in the world: the scripts on self's object, and on its
// body's object if that is another one.
void BulletWorld::tell(ColliderEntry& self, Collider& other, ContactEvent::Type type) {
    // An exit can be told from remove with no dispatch running, so this opens a delivery of its
    // own to keep self alive through the hooks.
    const Delivery delivery(*this);
    const Contact contact{&other, &other.object()};
    SceneObject& own = self.collider->object();
    deliver(self, self.scripts.of(own), contact, type);
    // Read after the first round of hooks, which may have sent the body away. When collider and
    // body share an object, its scripts have been told already and are not told twice.
    if (BodyEntry* body = self.body; body && !body->leaving && &body->body->object() != &own)
        deliver(self, body->scripts.of(body->body->object()), contact, type);
}

void BulletWorld::settle() {
    // Nothing here runs a hook, so nothing changes the lists behind this loop.
    const std::vector<Leaving> leaving = std::move(leaving_);
    // Leavers go before joiners: a component taken out and put back by hooks has its old entry
    // destroyed here and gets a fresh one below.
    leaving_.clear();
    for (const Leaving& l : leaving) {
        if (l.collider) removeNow(*l.collider);
        else removeNow(*l.body);
    }
    const std::vector<Ref<Component>> joining = std::move(joining_);
    joining_.clear();
    for (const Ref<Component>& ref : joining) {
        Component* c = ref.get();
        // A null reference fails both casts and is passed over. The entry_ tests make a component
        // that was queued twice join once.
        if (auto* collider = dynamic_cast<Collider*>(c); collider && !collider->entry_) addNow(*collider);
        else if (auto* body = dynamic_cast<RigidBody*>(c); body && !body->entry_) addNow(*body);
    }
}

// Something that joined and left within one delivery has no entry yet; without this, settle would
// add it after it had left.
void BulletWorld::forgetJoining(const Component& c) {
    std::erase_if(joining_, [&](const Ref<Component>& r) { return r.get() == &c; });
}

bool BulletWorld::standsStill(const Collider& c) {
    const ColliderEntry* e = c.entry_;
    if (!e) return false;
    return sleptThrough(e->object ? *e->object : static_cast<const btCollisionObject&>(*e->body->rigid));
}

BulletWorld::BulletWorld(Scene& scene)
    : scene_(scene),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0, -9.81f, 0));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Static colliders sleep and have their bounds refreshed only when a script moves them.
    world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
    // Bindings refer to the world and to body entries, so they go while both still exist.
    vehicles_.clear();
    for (auto& c : colliders_)
        if (c->object) world_->removeCollisionObject(c->object.get());
    for (auto& b : bodies_) world_->removeRigidBody(b->rigid.get());
}

// Bullet puts a body's origin at its centre of mass. With the object at y = 2, unrotated, and the
// centre at y = -0.5 local, the rigid body sits at 1.5; writeBackDynamicBodies applies the inverse
// and gets 2 again.
btTransform BulletWorld::bodyPose(const BodyEntry& b) const { return objectPose(b.body->object()) * b.centerOfMass; }

BodyEntry* BulletWorld::ownerOf(const Collider& c) const {
    // The search starts at the collider's own object. A body without an entry, not joined yet or
    // just removed, is passed over, so the collider goes to the next one up.
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        if (const RigidBody* b = o->get<RigidBody>(); b && b->entry_) return b->entry_;
    return nullptr;
}

void BulletWorld::add(Collider& c) {
    // Hooks may be running over the current entries, so joining waits for settle.
    if (delivering_) joining_.push_back(Ref<Component>(c));
    else addNow(c);
}

void BulletWorld::addNow(Collider& c) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &c;
    entry->slot = colliders_.size();
    entry->shape = makeShape(c.shape(), worldScale(c.transform()));
    c.entry_ = entry.get();
    colliders_.push_back(std::move(entry));
    watch(c.object(), nullptr, c.entry_);
    attach(*c.entry_, ownerOf(c));
}

void BulletWorld::attach(ColliderEntry& e, BodyEntry* body) {
    e.body = body;
    const Collider& c = *e.collider;
    e.stamp = chainStamp(c.object(), body ? &body->body->object() : nullptr);
    if (body && !c.isTrigger) {
        e.offset = bodyPose(*body).inverse() * colliderPose(c);
        e.childIndex = static_cast<int>(body->parts.size());
        body->parts.push_back(&e);
        body->compound->addChildShape(e.offset, e.shape.get());
        refreshShape(*body);
        return;
    }
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setUserPointer(&e);
    e.object->setUserIndex(static_cast<int>(OwnerKind::Collider));
    e.object->setUserIndex2(body ? body->id : 0);
    if (c.isTrigger)
        e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body) {
        e.offset = bodyPose(*body).inverse() * colliderPose(c);
        body->riders.push_back(&e);
        e.object->setWorldTransform(body->rigid->getWorldTransform() * e.offset);
        addRider(e);
        body->wake = true;
        lookAt(*body);
        return;
    }
    e.object->setWorldTransform(colliderPose(c));
    const int group = CollisionGroups::group(Motion::Static, c.isTrigger);
    world_->addCollisionObject(e.object.get(), group | CollisionGroups::layerGroup(c),
                               CollisionGroups::mask(group) | CollisionGroups::layerMask(c));
    e.object->setActivationState(ISLAND_SLEEPING);
    e.wake = true;
    lookAt(e);
}

void BulletWorld::addRider(ColliderEntry& e) {
    const int group = CollisionGroups::group(motionOf(e.body), true);
    world_->addCollisionObject(e.object.get(), group | CollisionGroups::layerGroup(*e.collider),
                               CollisionGroups::mask(group) | CollisionGroups::layerMask(*e.collider));
    e.object->setActivationState(DISABLE_DEACTIVATION);
}

// Undoes attach in whichever form it took and leaves the entry without a home. The caller then
// either attaches it again or destroys it.
void BulletWorld::detach(ColliderEntry& e) {
    BodyEntry* body = e.body;
    if (e.object) {
        world_->removeCollisionObject(e.object.get());
        e.object.reset();
        if (body) body->riders.erase(std::find(body->riders.begin(), body->riders.end(), &e));
    } else if (body) {
        // Bullet moves its last child into the gap; mirror that.
        body->compound->removeChildShapeByIndex(e.childIndex);
        // Removing child 1 of 4 moves child 3 to index 1, so the last part takes that place and
        // number. If the removed part is the last, it is written over itself and popped.
        body->parts[e.childIndex] = body->parts.back();
        body->parts[e.childIndex]->childIndex = e.childIndex;
        body->parts.pop_back();
        // The body may now be down to one part and able to use that part's shape, or may have to
        // let go of the removed one; its inertia changes as well.
        refreshShape(*body);
    }
    e.body = nullptr;
    e.childIndex = -1;
}

void BulletWorld::remove(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e) {
        forgetJoining(c);
        return;
    }
    // Cleared at once, so the collider counts as out of the world from here on and can be added
    // again, even while its old entry waits for settle.
    c.entry_ = nullptr;
    if (delivering_) {
        e->leaving = true;
        leaving_.push_back({e, nullptr});
    } else {
        removeNow(*e);
    }
    if (c.scene().isShuttingDown()) {
        // During shutdown the pairs are dropped without running any hooks.
        pairs_.forget(c, [](Collider&, Collider&) {});
        return;
    }
    // Only the other side of each pair hears the exit. Its entry_ can be used unchecked because a
    // collider's pairs are forgotten when it leaves.
    pairs_.forget(c, [this](Collider& leaving, Collider& other) {
        tell(*other.entry_, leaving, ContactEvent::Type::TriggerExit);
    });
}

void BulletWorld::removeNow(ColliderEntry& e) {
    detach(e);
    if (e.listed) std::erase(staticsToLook_, &e);
    unwatch(e.collider->object(), nullptr, &e);
    eraseSlot(colliders_, e);
}

btCollisionShape* BulletWorld::shapeFor(const BodyEntry& b) const {
    // One collider right on the body: its own shape, sparing every pair Bullet's compound work.
    if (b.parts.size() == 1) {
        const btTransform& o = b.parts[0]->offset;
        // Both w and -w can stand for the same rotation, hence the absolute value. As w is the
        // cosine of half the angle, this bound admits a turn of about 0.0028 radians, or 0.16
        // degrees.
        if (o.getOrigin().fuzzyZero() && std::abs(o.getRotation().w()) > 1 - 1e-6f) return b.parts[0]->shape.get();
    }
    return b.compound.get();
}

void BulletWorld::refreshShape(BodyEntry& b) {
    btCollisionShape* shape = shapeFor(b);
    const btBroadphaseProxy* proxy = b.rigid->getBroadphaseHandle();
    const bool refiltered =
        proxy && std::pair(proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask) != bodyFilter(b);
    if (b.rigid->getCollisionShape() != shape || refiltered) {
        // Bullet keeps an algorithm per pair made for the old shape, and the pairs the old layers
        // allowed: leave and rejoin the world.
        const bool inWorld = proxy != nullptr;
        if (inWorld) world_->removeRigidBody(b.rigid.get());
        b.rigid->setCollisionShape(shape);
        if (inWorld) addRigid(b);
    }
    updateMassProperties(b);
    b.rigid->activate(true);
}

void BulletWorld::updateMassProperties(BodyEntry& b) {
    btRigidBody& r = *b.rigid;
    if (b.body->isKinematic()) {
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setCollisionFlags((r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_STATIC_OBJECT);
        r.forceActivationState(DISABLE_DEACTIVATION);
        b.wake = true;
        lookAt(b);
    } else {
        // Leaving kinematic wakes it; a body a vehicle keeps awake stays so.
        const bool wake = r.isKinematicObject() || r.getActivationState() != DISABLE_DEACTIVATION;
        btVector3 inertia(0, 0, 0);
        if (!b.parts.empty()) r.getCollisionShape()->calculateLocalInertia(b.body->mass(), inertia);
        r.setCollisionFlags(r.getCollisionFlags() &
                            ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        r.setMassProps(b.body->mass(), inertia);
        if (wake) r.forceActivationState(ACTIVE_TAG);
    }
    r.updateInertiaTensor();
}

// A body meets what any of its solid colliders meets (the contacts of each part are sorted out
// as they are read); one with no solid collider meets nothing.
std::pair<int, int> BulletWorld::bodyFilter(const BodyEntry& b) {
    const int group = CollisionGroups::group(motionOf(&b), false);
    int layers = 0, meets = 0;
    for (const ColliderEntry* p : b.parts) {
        layers |= CollisionGroups::layerGroup(*p->collider);
        meets |= CollisionGroups::layerMask(*p->collider);
    }
    return {group | layers, CollisionGroups::mask(group) | meets};
}

void BulletWorld::addRigid(BodyEntry& b) {
    const auto [group, mask] = bodyFilter(b);
    world_->addRigidBody(b.rigid.get(), group, mask);
}

void BulletWorld::add(RigidBody& body) {
    if (delivering_) joining_.push_back(Ref<Component>(body));
    else addNow(body);
}

void BulletWorld::addNow(RigidBody& body) {
    auto entry = std::make_unique<BodyEntry>();
    BodyEntry& b = *entry;
    b.body = &body;
    b.id = nextBodyId_++;
    b.slot = bodies_.size();
    b.centerOfMass = btTransform(btQuaternion::getIdentity(), toBt(body.centerOfMass()));
    b.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound.get());
    info.m_friction = body.friction;
    info.m_linearDamping = body.linearDamping;
    info.m_angularDamping = body.angularDamping;
    b.rigid = std::make_unique<btRigidBody>(info);
    if (body.keepUpright) b.rigid->setAngularFactor(0);
    b.rigid->setUserPointer(&b);
    b.rigid->setUserIndex(static_cast<int>(OwnerKind::Body));
    b.rigid->setUserIndex2(b.id);
    b.rigid->setWorldTransform(bodyPose(b));
    b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
    b.stamp = chainStamp(body.object(), nullptr);
    body.entry_ = &b;
    bodies_.push_back(std::move(entry));
    watch(body.object(), &b, nullptr);

    // Colliders already in the world below this body, and not under a nearer body, join it.
    std::vector<ColliderEntry*> joining;
    const auto gather = [&](auto& self, SceneObject& o) -> void {
        if (&o != &body.object())
            if (const RigidBody* own = o.get<RigidBody>(); own && own->entry_) return;
        for (const auto& comp : o.components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->entry_) joining.push_back(c->entry_);
        for (const auto& child : o.children()) self(self, *child);
    };
    gather(gather, body.object());
    for (ColliderEntry* e : joining) {
        detach(*e);
        attach(*e, &b);
    }
    updateMassProperties(b);
    addRigid(b);
    if (!body.isKinematic()) {
        b.rigid->setLinearVelocity(toBt(body.pendingVelocity_));
        b.rigid->setAngularVelocity(toBt(body.pendingAngularVelocity_));
    }
}

void BulletWorld::remove(RigidBody& body) {
    BodyEntry* b = body.entry_;
    if (!b) {
        forgetJoining(body);
        return;
    }
    // The live velocity goes back to the pending fields, so a dynamic body that rejoins, as in
    // setCenterOfMass, carries on with it.
    body.pendingVelocity_ = toGlm(b->rigid->getLinearVelocity());
    body.pendingAngularVelocity_ = toGlm(b->rigid->getAngularVelocity());
    body.entry_ = nullptr;
    // During a delivery the entry and its colliders stay as they are until settle, since hooks may
    // be running for them.
    if (delivering_) {
        b->leaving = true;
        leaving_.push_back({nullptr, b});
    } else {
        removeNow(*b);
    }
}

void BulletWorld::removeNow(BodyEntry& b) {
    unbindVehicles(b);
    std::vector<ColliderEntry*> colliders(b.parts.begin(), b.parts.end());
    colliders.insert(colliders.end(), b.riders.begin(), b.riders.end());
    for (ColliderEntry* e : colliders) detach(*e);
    world_->removeRigidBody(b.rigid.get());
    if (b.listed) std::erase(bodiesToLook_, &b);
    unwatch(b.body->object(), &b, nullptr);
    eraseSlot(bodies_, b);
    // Its colliders stay: under the next body up, or static where they are. One that is leaving
    // too goes when its own turn comes.
    for (ColliderEntry* e : colliders)
        if (!e->leaving) attach(*e, ownerOf(*e->collider));
}

void BulletWorld::reconfigure(RigidBody& body) {
    BodyEntry* b = body.entry_;
    if (!b) return;
    // Compares Bullet's flag with the component's, so it has to be read before
    // updateMassProperties brings them into line.
    const bool motionChanged = b->rigid->isKinematicObject() != body.isKinematic();
    // The body and its riders leave and rejoin because their collision groups depend on the motion
    // kind and are given on joining.
    world_->removeRigidBody(b->rigid.get());
    for (ColliderEntry* r : b->riders) world_->removeCollisionObject(r->object.get());
    updateMassProperties(*b);
    if (motionChanged) {
        // Frozen where it stands, or released at rest: never flung by the motion it had.
        b->rigid->setLinearVelocity(btVector3(0, 0, 0));
        b->rigid->setAngularVelocity(btVector3(0, 0, 0));
        b->rigid->setInterpolationWorldTransform(b->rigid->getWorldTransform());
        unbindVehicles(*b);
    }
    addRigid(*b);
    for (ColliderEntry* r : b->riders) addRider(*r);
}

void BulletWorld::unbindVehicles(const BodyEntry& b) {
    // Drops the binding but keeps the vehicle listed, so bindVehicles can build a new one at the
    // next step if a dynamic body is there.
    for (Vehicle& v : vehicles_)
        if (v.binding && v.binding->body() == &b) v.binding.reset();
}

// Not queued during a delivery, as bodies are: step is done with its loops over vehicles_ before
// dispatch runs the hooks.
void BulletWorld::add(RaycastVehicle& v) { vehicles_.push_back({&v, nullptr}); }

void BulletWorld::remove(RaycastVehicle& v) {
    std::erase_if(vehicles_, [&](const Vehicle& e) { return e.component == &v; });
}

void BulletWorld::bindVehicles() {
    for (Vehicle& v : vehicles_) {
        const RigidBody* body = v.component->object().get<RigidBody>();
        // A missing, kinematic or not yet joined body gives null, and the vehicle then waits
        // unbound; this runs at each step, so it binds once the body is ready.
        BodyEntry* b = body && !body->isKinematic() ? body->entry_ : nullptr;
        if (v.binding && v.binding->matches(b, v.component->revision_)) continue;
        // The old binding is torn down before the new one is built, so the two do not overlap in
        // the world.
        v.binding.reset();
        if (b) v.binding = std::make_unique<VehicleBinding>(*world_, *v.component, *b);
    }
}

void BulletWorld::moveRiders(BodyEntry& b) {
    const btTransform& pose = b.rigid->getWorldTransform();
    for (ColliderEntry* r : b.riders) r->object->setWorldTransform(pose * r->offset);
}

void BulletWorld::lookAt(BodyEntry& b) {
    if (b.listed) return;
    b.listed = true;
    bodiesToLook_.push_back(&b);
}

void BulletWorld::lookAt(ColliderEntry& c) {
    if (c.body) {
        lookAt(*c.body);
    } else if (!c.listed) {
        c.listed = true;
        staticsToLook_.push_back(&c);
    }
}

void BulletWorld::watch(SceneObject& o, BodyEntry* body, ColliderEntry* collider) {
    OnObject& on = onObject_[&o];
    if (body) on.body = body;
    if (collider) on.colliders.push_back(collider);
    o.transform().watch();
}

void BulletWorld::unwatch(SceneObject& o, const BodyEntry* body, const ColliderEntry* collider) {
    const auto it = onObject_.find(&o);
    OnObject& on = it->second;
    if (body) on.body = nullptr;
    if (collider) std::erase(on.colliders, collider);
    if (!on.body && on.colliders.empty()) onObject_.erase(it);
    o.transform().unwatch();
}

void BulletWorld::takeInScriptMoves() {
    scene_.takeMoved(moved_);
    for (const SceneObject* o : moved_) {
        const auto it = onObject_.find(o);
        if (it == onObject_.end()) continue;  // no longer watched
        if (it->second.body) lookAt(*it->second.body);
        for (ColliderEntry* c : it->second.colliders) lookAt(*c);
    }
    // In the order of the world's lists, as a walk over all of them would go: the order in which
    // Bullet hears of moves decides the order its pairs are found in, and so the contacts'.
    const auto bySlot = [](const auto* a, const auto* b) { return a->slot < b->slot; };
    bodiesLooking_.swap(bodiesToLook_);
    staticsLooking_.swap(staticsToLook_);
    std::sort(bodiesLooking_.begin(), bodiesLooking_.end(), bySlot);
    std::sort(staticsLooking_.begin(), staticsLooking_.end(), bySlot);
    for (BodyEntry* b : bodiesLooking_) b->listed = false;
    for (ColliderEntry* c : staticsLooking_) c->listed = false;
    // Nothing below runs a hook or takes an entry out of the world.
    for (BodyEntry* b : bodiesLooking_) takeInMoves(*b);
    for (ColliderEntry* c : staticsLooking_)
        if (!c->body) takeInMove(*c);
    bodiesLooking_.clear();
    staticsLooking_.clear();
}

void BulletWorld::takeInMoves(BodyEntry& b) {
    const SceneObject& o = b.body->object();
    bool ridersMoved = false;
    bool shapeChanged = false;
    for (ColliderEntry* p : b.parts) {
        const std::uint32_t s = chainStamp(p->collider->object(), &o);
        if (s == p->stamp) continue;
        p->stamp = s;
        p->offset = bodyPose(b).inverse() * colliderPose(*p->collider);
        b.compound->updateChildTransform(p->childIndex, p->offset, false);
        shapeChanged = true;
    }
    if (shapeChanged) {
        b.compound->recalculateLocalAabb();
        refreshShape(b);
    }
    for (ColliderEntry* r : b.riders) {
        const std::uint32_t s = chainStamp(r->collider->object(), &o);
        if (s == r->stamp) continue;
        r->stamp = s;
        r->offset = bodyPose(b).inverse() * colliderPose(*r->collider);
        ridersMoved = true;
    }
    const std::uint32_t s = chainStamp(o, nullptr);
    if (s != b.stamp) {
        b.stamp = s;
        // A kinematic body is only given its new pose; Bullet derives the velocity it pushes
        // with from the move. A dynamic one is teleported.
        b.rigid->setWorldTransform(bodyPose(b));
        if (!b.body->isKinematic()) {
            b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
            b.rigid->activate(true);
        }
        ridersMoved = true;
    }
    if (ridersMoved) moveRiders(b);
    if (b.body->isKinematic()) {
        const bool awake = ridersMoved || shapeChanged || b.wake;
        wakeOrRest(b, awake);
        // Awake, it is looked at again next step, to rest if nothing moves it then.
        if (awake) lookAt(b);
    }
    b.wake = false;
}

void BulletWorld::takeInMove(ColliderEntry& c) {
    const std::uint32_t s = chainStamp(c.collider->object(), nullptr);
    const bool moved = s != c.stamp;
    if (moved) {
        c.stamp = s;
        c.object->setWorldTransform(colliderPose(*c.collider));
        world_->updateSingleAabb(c.object.get());
    }
    // Awake for the step after it joined or moved, so that its pairs with what sleeps are
    // found again; Bullet never tests a pair of two sleeping objects.
    const bool awake = moved || c.wake;
    const int state = awake ? ACTIVE_TAG : ISLAND_SLEEPING;
    if (c.object->getActivationState() != state) c.object->forceActivationState(state);
    if (awake) lookAt(c);
    c.wake = false;
}

// A kinematic body no script moved this step stands still: asleep with its triggers, so Bullet
// does not test it again against what sleeps or stands, and the contacts it had carry on as they
// were. Moved, it pushes with the velocity of its move, which Bullet derives from its last pose.
void BulletWorld::wakeOrRest(BodyEntry& b, bool awake) {
    const int state = awake ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
    btRigidBody& r = *b.rigid;
    if (r.getActivationState() == state) return;
    if (!awake) {
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        r.setInterpolationWorldTransform(r.getWorldTransform());
    }
    r.forceActivationState(state);
    for (ColliderEntry* rider : b.riders) rider->object->forceActivationState(state);
}

void BulletWorld::writeBackDynamicBodies() {
    for (auto& entry : bodies_) {
        BodyEntry& b = *entry;
        const bool awake = b.rigid->isActive();
        b.dozedOff = b.awakeBefore && !awake;
        b.awakeBefore = awake;
        if (b.body->isKinematic() || !awake) continue;
        const btTransform pose = b.rigid->getWorldTransform() * b.centerOfMass.inverse();
        Transform& t = b.body->object().transform();
        t.setPosition(toGlm(pose.getOrigin()));
        t.setRotation(toGlm(pose.getRotation()));
        b.stamp = chainStamp(b.body->object(), nullptr);
        moveRiders(b);
    }
}

void BulletWorld::collectContacts() {
    pairs_.begin(&BulletWorld::standsStill);
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Bullet left it as it was: its pairs stand as they stood.
        if (sleptThrough(*a) && sleptThrough(*b)) continue;
        // A manifold keeps its points from step to step, and one carried straight through the
        // other side by a teleport still reads as deep inside: bounds apart mean apart.
        if (!boundsOverlap(*a, *b)) continue;
        const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
        const float tolerance = trigger ? 0.0f : kTouchTolerance;
        // A manifold's points nearly always join the same two colliders: touch each pair once.
        const Collider* lastA = nullptr;
        const Collider* lastB = nullptr;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > tolerance) continue;
            Collider* ca = colliderAt(a, p.m_index0);
            Collider* cb = colliderAt(b, p.m_index1);
            if (!ca || !cb || (ca == lastA && cb == lastB)) continue;
            lastA = ca;
            lastB = cb;
            if (CollisionGroups::meet(*ca, *cb)) pairs_.touch(*ca, *cb, trigger);
        }
    }
    events_.clear();
    pairs_.finish(events_);
}

void BulletWorld::dispatch(const std::vector<ContactEvent>& events) {
    // Held across the whole list, so entries that hooks take out are destroyed after the last
    // event.
    const Delivery delivery(*this);
    for (const ContactEvent& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        // A handler earlier in the list may have ended this pair (its exit has then been sent).
        if (e.type != ContactEvent::Type::TriggerExit && !pairs_.contains(a, b)) continue;
        // A side that left the world meanwhile hears nothing more.
        if (a->entry_) tell(*a->entry_, *b, e.type);
        // Checked again because a's scripts may have just ended the pair. b has then had its exit
        // and must not hear an enter or a stay after it.
        if (e.type != ContactEvent::Type::TriggerExit && !pairs_.contains(a, b)) continue;
        if (b->entry_) tell(*b->entry_, *a, e.type);
    }
}

std::optional<PhysicsWorld::RayHit> BulletWorld::raycast(glm::vec3 from, glm::vec3 to, const RigidBody* skip) const {
    // 0 means no body is skipped, which is also the case when the given body is not in the world.
    const int skipBody = skip && skip->entry_ ? skip->entry_->id : 0;
    SolidRay hit(toBt(from), toBt(to), skipBody);
    world_->rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction runs from 0 to 1 along the ray, so 0.25 of an 8 m ray is a distance of 2 m.
    return PhysicsWorld::RayHit{toGlm(hit.m_hitPointWorld), toGlm(hit.m_hitNormalWorld.normalized()),
                                hit.m_closestHitFraction * glm::distance(from, to)};
}

void BulletWorld::step(float dt) {
    // Script moves come first, so that vehicles bind to and act on bodies at their current poses.
    takeInScriptMoves();
    bindVehicles();
    for (Vehicle& v : vehicles_)
        if (v.binding) v.binding->applyCommands(dt);
    // With 0 substeps Bullet takes one step of exactly dt, with no splitting and no interpolation,
    // so the commands applied above cover the whole step.
    world_->stepSimulation(dt, 0, dt);
    writeBackDynamicBodies();
    // Wheel states are read after the body poses are written back and before any hook runs, so
    // contact handlers see the results of this step.
    for (Vehicle& v : vehicles_)
        if (v.binding) v.binding->readStates();
    collectContacts();
    // Last, because hooks may move, add or remove things; what they change is taken in by the next
    // step.
    dispatch(events_);
}

}  // namespace platform::physics_detail
