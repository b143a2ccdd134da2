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

// The world in free drive with all 32 traffic cars awake and driving.
void loadCity(Engine& engine) {
    scenes::registerAll(engine.scenes());
    engine.prefs().writeInt("StartGO", 1);
    engine.prefs().writeInt("KontrollerFirst", 1);
    engine.prefs().writeInt("RateUs", 5);
    engine.scenes().loadNow(std::string(names::kWorldScene));
    Scene& scene = *engine.scenes().running();
    for (std::string_view name : names::kTrafficCarNames) scene.findAny(names::trafficCarPath(name))->setActive(true);
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60);
}

// Bullet's filter groups set up to pair what ours pairs: a trigger with anything unless both are
// static, solids when one is dynamic.
enum Group : int { Dynamic = 1, DynamicTrigger = 2, Kinematic = 4, KinematicTrigger = 8, Static = 16, StaticTrigger = 32, All = 63 };
int maskOf(int group) {
    switch (group) {
        case Kinematic: return Dynamic | DynamicTrigger | KinematicTrigger | StaticTrigger;
        case StaticTrigger: return Dynamic | DynamicTrigger | KinematicTrigger | Kinematic;
        case Static: return Dynamic | DynamicTrigger | KinematicTrigger;
        default: return All;
    }
}

btTransform poseOf(const Collider& c) {
    const Transform& t = c.object().transform();
    const glm::vec3 p = t.transformPoint(c.center);
    const glm::quat q = t.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
}

// The same colliders straight on Bullet: each body a compound of its solid colliders, each
// trigger an object of its own, kinematic ones set from the scene before every step.
class BareCity {
public:
    explicit BareCity(Scene& scene) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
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
        for (const Moved& m : moved_) m.object->setWorldTransform(m.body ? bodyPose(*m.body) : poseOf(*m.collider));
        world_.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep);
    }

private:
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
        const int group = c.isTrigger ? (!moving ? StaticTrigger : body->isKinematic() ? KinematicTrigger : DynamicTrigger) : Static;
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapeOf(c));
        o->setWorldTransform(poseOf(c));
        if (c.isTrigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addCollisionObject(o.get(), group, maskOf(group));
        o->setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        if (moving) moved_.push_back({o.get(), &c, nullptr});
        objects_.push_back(std::move(o));
    }
    void addBody(RigidBody& body, const std::vector<Collider*>& colliders) {
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform inverse = bodyPose(body).inverse();
        for (Collider* c : colliders) compound->addChildShape(inverse * poseOf(*c), shapeOf(*c));
        const bool kinematic = body.isKinematic();
        const float mass = kinematic ? 0 : body.mass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) compound->calculateLocalInertia(mass, inertia);
        auto r = std::make_unique<btRigidBody>(mass, nullptr, compound.get(), inertia);
        r->setWorldTransform(bodyPose(body));
        if (kinematic) {
            r->setCollisionFlags(r->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            r->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(r.get(), Kinematic, maskOf(Kinematic));
            moved_.push_back({r.get(), nullptr, &body});
        } else {
            world_.addRigidBody(r.get(), Dynamic, All);
        }
        shapes_.push_back(std::move(compound));
        objects_.push_back(std::move(r));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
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
    for (int i = 0; i < 50; ++i) bare.step();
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
