// One physics step of the whole city in free drive with every traffic car awake: ours (the
// engine's step with its bookkeeping and callbacks) against a bare Bullet world holding the same
// colliders, in the same places, moved the same way. The cars and pedestrians are moved by the
// game's own frame update between steps, outside the timing, for both.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/ShapeFactory.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "scenes/Scenes.h"

using namespace platform;

namespace {

namespace names = core::names;

// Bullet puts a body to sleep after 2 s at rest.
constexpr int kSettleSteps = 200;

// The world in free drive with all 32 traffic cars awake and driving.
void loadCity(Engine& engine) {
    scenes::registerAll(engine.scenes());
    engine.prefs().writeInt("StartGO", 1);
    engine.prefs().writeInt("KontrollerFirst", 1);
    engine.prefs().writeInt("RateUs", 5);
    engine.scenes().loadNow(std::string(names::kWorldScene));
    Scene& scene = *engine.scenes().running();
    for (std::string_view name : names::kTrafficCarNames) scene.findAny(names::trafficCarPath(name))->setActive(true);
    // Long enough for the street lamps, dropped onto the pavements at the start, to settle and sleep.
    for (int i = 0; i < kSettleSteps * 6 / 5; ++i) engine.frame(1.0f / 60);
}

// Bullet's filter groups set up to pair what ours pairs: a trigger with anything unless both are
// static, solids when one is dynamic; above those bits, the scene's collision layers.
enum Group : int {
    Dynamic = 1,
    DynamicTrigger = 2,
    Kinematic = 4,
    KinematicTrigger = 8,
    Static = 16,
    StaticTrigger = 32,
    All = 63
};
int maskOf(int group) {
    switch (group) {
        case Kinematic: return Dynamic | DynamicTrigger | KinematicTrigger | StaticTrigger;
        case StaticTrigger: return Dynamic | DynamicTrigger | KinematicTrigger | Kinematic;
        case Static: return Dynamic | DynamicTrigger | KinematicTrigger;
        default: return All;
    }
}
constexpr int kLayerShift = 6;
int layerGroup(const Collider& c) { return 1 << (kLayerShift + c.layer); }
int layerMask(const Collider& c) { return static_cast<int>(c.meets) << kLayerShift; }

// Both the motion bits and the layer bits must agree.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const int ab = a->m_collisionFilterGroup & b->m_collisionFilterMask;
        const int ba = b->m_collisionFilterGroup & a->m_collisionFilterMask;
        return (ab & All) && (ba & All) && (ab & ~All) && (ba & ~All);
    }
};

btTransform poseOf(const Collider& c) {
    const Transform& t = c.object().transform();
    // The collider's centre offset goes into the pose, so the shapes themselves are built around
    // their own origin.
    const glm::vec3 p = t.transformPoint(c.center);
    const glm::quat q = t.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
}

// The same colliders straight on Bullet: each body a compound of its solid colliders, each
// trigger an object of its own, kinematic ones set from the scene before every step and asleep
// on a step that did not move them.
class BareCity {
public:
    explicit BareCity(Scene& scene) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        std::map<RigidBody*, std::vector<Collider*>> bodies;
        scene.forEachObject([&](SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            for (const auto& component : o.components()) {
                auto* c = dynamic_cast<Collider*>(component.get());
                if (!c || !c->enabled()) continue;
                RigidBody* body = c->attachedBody();
                if (body && !c->isTrigger) bodies[body].push_back(c);
                else addLoose(*c, body);
            }
        });
        for (auto& [body, colliders] : bodies) addBody(*body, colliders);
    }
    ~BareCity() {
        for (auto& o : objects_) {
            if (auto* r = btRigidBody::upcast(o.get())) world_.removeRigidBody(r);
            else world_.removeCollisionObject(o.get());
        }
    }

    void step() {
        for (const Moved& m : moved_) {
            const btTransform pose = m.body ? bodyPose(*m.body) : poseOf(*m.collider);
            const bool moved = !(pose == m.object->getWorldTransform());
            m.object->setWorldTransform(pose);
            const int state = moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
            if (m.object->getActivationState() == state) continue;
            if (auto* r = btRigidBody::upcast(m.object); r && !moved) {
                r->setLinearVelocity(btVector3(0, 0, 0));
                r->setAngularVelocity(btVector3(0, 0, 0));
                r->setInterpolationWorldTransform(pose);
            }
            m.object->forceActivationState(state);
        }
        world_.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep);
    }

private:
    // Exactly one of `collider` and `body` is set, and step() tells which by testing `body`. Both
    // point into the scene, which must stay loaded as long as this is in use.
    struct Moved {
        btCollisionObject* object;
        Collider* collider;  // a trigger riding on a kinematic body
        RigidBody* body;     // or a kinematic body itself
    };

    static btTransform bodyPose(const RigidBody& b) {
        const Transform& t = b.object().transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
    }
    btCollisionShape* shapeOf(const Collider& c) {
        const ColliderShape& s = c.shape();
        std::unique_ptr<btCollisionShape> made = physics_detail::makeShape(s, glm::vec3(1.0f));
        shapes_.push_back(std::move(made));
        return shapes_.back().get();
    }
    void addLoose(Collider& c, RigidBody* body) {
        const bool moving = body != nullptr;
        const int group = c.isTrigger ? (!moving               ? StaticTrigger
                                         : body->isKinematic() ? KinematicTrigger
                                                               : DynamicTrigger)
                                      : Static;
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapeOf(c));
        o->setWorldTransform(poseOf(c));
        if (c.isTrigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addCollisionObject(o.get(), group | layerGroup(c), maskOf(group) | layerMask(c));
        o->setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        if (moving) moved_.push_back({o.get(), &c, nullptr});
        objects_.push_back(std::move(o));
    }
    void addBody(RigidBody& body, const std::vector<Collider*>& colliders) {
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform inverse = bodyPose(body).inverse();
        int layers = 0, meets = 0;
        for (Collider* c : colliders) {
            compound->addChildShape(inverse * poseOf(*c), shapeOf(*c));
            layers |= layerGroup(*c);
            meets |= layerMask(*c);
        }
        const bool kinematic = body.isKinematic();
        const float mass = kinematic ? 0 : body.mass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) compound->calculateLocalInertia(mass, inertia);
        auto r = std::make_unique<btRigidBody>(mass, nullptr, compound.get(), inertia);
        r->setWorldTransform(bodyPose(body));
        if (kinematic) {
            r->setCollisionFlags(r->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            r->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(r.get(), Kinematic | layers, maskOf(Kinematic) | meets);
            moved_.push_back({r.get(), nullptr, &body});
        } else {
            world_.addRigidBody(r.get(), Dynamic | layers, All | meets);
        }
        shapes_.push_back(std::move(compound));
        objects_.push_back(std::move(r));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    LayerFilter filter_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    // Declared before `objects_`, so the shapes outlive the bodies that point to them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<Moved> moved_;
};

void BM_CityPhysicsStepOurs(benchmark::State& state) {
    Engine engine(Engine::Options{});
    loadCity(engine);
    Scene& scene = *engine.scenes().running();
    for (auto _ : state) {
        state.PauseTiming();
        // Gives the traffic new poses before each step, so the timed part is physics with moving
        // cars and not a repeat of the same positions.
        scene.frameUpdate();
        state.ResumeTiming();
        scene.physicsStep(Time::kFixedStep);
    }
}
BENCHMARK(BM_CityPhysicsStepOurs)->Unit(benchmark::kMicrosecond);

void BM_CityPhysicsStepBareBullet(benchmark::State& state) {
    Engine engine(Engine::Options{});
    loadCity(engine);
    Scene& scene = *engine.scenes().running();
    BareCity bare(scene);
    for (int i = 0; i < kSettleSteps; ++i) bare.step();
    for (auto _ : state) {
        state.PauseTiming();
        scene.frameUpdate();
        state.ResumeTiming();
        bare.step();
    }
}
BENCHMARK(BM_CityPhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
