// One physics step of a busy street: the player car, 40 traffic cars moved by script every step,
// each with a sensor, 40 walking pedestrians, 200 static boxes and 60 more triggers. Ours runs
// the engine's physics step (scripts' physicsStep, then the world with its bookkeeping and
// callbacks); the floor is a bare Bullet world of the same bodies, moved the same way.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarRig.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

// Both benchmarks step by this length, in the scripts' clocks and in Bullet's own step, so that
// one iteration advances either world by the same time.
constexpr float kDt = Time::kFixedStep;
constexpr int kCars = 40, kWalkers = 40, kBoxes = 200, kTriggers = 60;

// Where everything is: traffic drives round rings through a grid of blocks and stop zones.
struct Ring {
    glm::vec3 centre;
    float radius;
    float speed;  // radians per second
};
// Sixteen centres 40 m apart serve 40 cars, so cars 0, 16 and 32 share one; i % 3 gives them radii
// of 12, 13 and 14 m. Car 21 gets column 1 and row 1, so its centre is (-20, 0.75, -20) and its
// radius 12.
Ring carRing(int i) { return {glm::vec3(-60 + 40 * (i % 4), 0.75f, -60 + 40 * (i / 4 % 4)), 12.0f + i % 3, 0.6f}; }
// Twenty-five centres serve 40 walkers, all on 6 m rings, so walkers 0 and 25 walk the same
// circle. Only the phase in onRing parts them: 25 * 0.9 = 22.5 rad, a little over half a turn once
// whole turns are dropped.
Ring walkerRing(int i) { return {glm::vec3(-70 + 35 * (i % 5), 0.9f, -70 + 35 * (i / 5 % 5)), 6.0f, 0.25f}; }
// NOLINTNEXTLINE(bugprone-integer-division): a whole grid row is meant
glm::vec3 boxAt(int i) { return {-100 + 10.0f * (i % 20), 2.0f, -100 + 20.0f * (i / 20)}; }
// Puts a zone 12 m from a traffic ring's centre, in the path of the cars, and 0.7 rad further
// round for each index.
glm::vec3 triggerAt(int i) {
    return carRing(i % 16).centre + glm::vec3(12.0f * std::cos(i * 0.7f), 0, 12.0f * std::sin(i * 0.7f));
}

// Position and heading on a ring after `t` seconds, phase-shifted per index.
glm::vec3 onRing(const Ring& r, int i, double t, glm::quat& heading) {
    // The product is taken in double, as `t` is, and only then narrowed.
    const float a = static_cast<float>(r.speed * t) + i * 0.9f;
    // Turning by -a points local +Z along the direction of travel: at a = 0 the body is on the +X
    // side of its centre, moves towards +Z and has no rotation. The sensor's offset along +Z
    // relies on this to lie ahead of the car.
    heading = glm::angleAxis(-a, glm::vec3(0, 1, 0));
    return r.centre + glm::vec3(r.radius * std::cos(a), 0, r.radius * std::sin(a));
}

class RingMover final : public Script {
public:
    RingMover(Ring ring, int index) : ring_(ring), index_(index) {}
    std::string_view className() const override { return "RingMover"; }

protected:
    // The clock moves before the pose is taken, as in BareStreet::step, so both streets stand at
    // the same poses after the same number of steps. Each pose comes from the total time, not from
    // the last pose, so position errors do not add up.
    void physicsStep() override {
        t_ += kDt;
        glm::quat heading;
        transform().setPosition(onRing(ring_, index_, t_, heading));
        transform().setRotation(heading);
    }

private:
    Ring ring_;
    int index_;
    double t_ = 0;
};

std::string numbered(std::string name, int i) {
    name += std::to_string(i);
    return name;
}

void buildStreet(Scene& s) {
    s.create("Ground").add<GroundCollider>();
    carkit::CarController& player = carkit::rigCar(s.create("PoliceCar1"));
    player.input.throttle = 0.6f;
    player.input.steer = 0.4f;
    for (int i = 0; i < kCars; ++i) {
        SceneObject& car = s.create(numbered("BotCar", i));
        car.add<RigidBody>().setKinematic(true);
        car.add<BoxCollider>(glm::vec3(1.8f, 1.4f, 4.2f));
        car.add<RingMover>(carRing(i), i);
        SceneObject& sensor = car.addChild("Sensor");
        // The sensor reaches from 2 m to 6 m ahead of the car's centre, and as a child it follows
        // the car without a mover of its own.
        sensor.transform().setLocalPosition(glm::vec3(0, 0, 4));
        sensor.add<BoxCollider>(glm::vec3(2, 1.4f, 4)).isTrigger = true;
    }
    for (int i = 0; i < kWalkers; ++i) {
        SceneObject& w = s.create(numbered("Human", i));
        w.add<RigidBody>().setKinematic(true);
        w.add<CapsuleCollider>(0.3f, 1.8f);
        w.add<RingMover>(walkerRing(i), i);
    }
    for (int i = 0; i < kBoxes; ++i) {
        SceneObject& b = s.create(numbered("Block", i));
        b.transform().setPosition(boxAt(i));
        b.add<BoxCollider>(glm::vec3(4.0f));
    }
    for (int i = 0; i < kTriggers; ++i) {
        SceneObject& t = s.create(numbered("Zone", i));
        t.transform().setPosition(triggerAt(i));
        t.add<BoxCollider>(glm::vec3(3, 2, 3)).isTrigger = true;
    }
}

void BM_PhysicsStepOurs(benchmark::State& state) {
    Engine engine(Engine::Options{});
    engine.scenes().add("Street", buildStreet);
    engine.scenes().loadNow("Street");
    Scene& scene = *engine.scenes().running();
    // Whole frames run before the timing starts; the measured loop then calls the scene's physics
    // step alone.
    for (int i = 0; i < 50; ++i) engine.frame(kDt);
    for (auto _ : state) scene.physicsStep(kDt);
}
BENCHMARK(BM_PhysicsStepOurs)->Unit(benchmark::kMicrosecond);

// Bullet's filter groups set up to pair what ours pairs: a trigger with anything unless both are
// static, solids when one is dynamic.
enum Group : int { Dynamic = 1, Kinematic = 4, KinematicTrigger = 8, Static = 16, StaticTrigger = 32, All = 63 };
// Bullet pairs two objects only if each one's mask holds the other's group. This mask is 43: a car
// (4) never meets a box, as 43 & 16 is 0, but meets a stop zone, as 43 & 32 is set and the zone's
// mask of 15 holds 4.
constexpr int kKinematicMask = Dynamic | 2 | KinematicTrigger | StaticTrigger;
constexpr int kStaticMask = Dynamic | 2 | KinematicTrigger;
constexpr int kStaticTriggerMask = Dynamic | 2 | KinematicTrigger | Kinematic;

// The same street straight on Bullet: what a careful user of it would write, and nothing more.
class BareStreet {
public:
    // Cars, sensors and walkers are added at the origin; the first step() places them before it
    // simulates.
    BareStreet() {
        world_.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes the bounds of awake objects only, which is why fixed ones are put
        // to sleep and moved ones are kept from sleeping.
        world_.setForceUpdateAllAabbs(false);
        addGround();
        for (int i = 0; i < kBoxes; ++i) addStatic(box_, at(boxAt(i)), false);
        for (int i = 0; i < kTriggers; ++i) addStatic(zone_, at(triggerAt(i)), true);
        for (int i = 0; i < kCars; ++i) {
            cars_.push_back(addKinematic(carBox_));
            sensors_.push_back(addSensor());
            // The sensor starts at 2 m and the car's box ends at 2.1 m, so without this each
            // sensor would touch its own car all the time.
            sensors_.back()->setIgnoreCollisionCheck(cars_.back(), true);
        }
        for (int i = 0; i < kWalkers; ++i) walkers_.push_back(addKinematic(walker_));
        addVehicle();
    }
    // objects_ is declared after world_ and so destroyed before it; everything must leave the
    // world first, or the world would be left with dangling pointers.
    ~BareStreet() {
        world_.removeAction(vehicle_.get());
        for (auto& o : objects_) {
            if (auto* r = btRigidBody::upcast(o.get())) world_.removeRigidBody(r);
            else world_.removeCollisionObject(o.get());
        }
    }

    void step() {
        t_ += kDt;
        glm::quat heading;
        for (int i = 0; i < kCars; ++i) {
            const btTransform pose = at(onRing(carRing(i), i, t_, heading), heading);
            cars_[i]->setWorldTransform(pose);
            // Multiplying on the right applies the 4 m offset in the car's own axes, so it turns
            // with the car.
            sensors_[i]->setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 4)));
        }
        for (int i = 0; i < kWalkers; ++i)
            walkers_[i]->setWorldTransform(at(onRing(walkerRing(i), i, t_, heading), heading));
        // Wheels 2 and 3 are the rear pair and 0 and 1 the front, by the order in which addVehicle
        // adds them.
        for (int w = 2; w < 4; ++w) vehicle_->applyEngineForce(2500, w);
        vehicle_->setSteeringValue(0.2f, 0);
        vehicle_->setSteeringValue(0.2f, 1);
        // With zero substeps Bullet takes exactly one step of the given length, with no leftover
        // time carried over.
        world_.stepSimulation(kDt, 0, kDt);
    }

private:
    // glm's constructor takes w first, so the default is no rotation; Bullet's takes w last.
    static btTransform at(glm::vec3 p, glm::quat q = glm::quat(1, 0, 0, 0)) {
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
    }
    void addStatic(btCollisionShape& shape, const btTransform& pose, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->setWorldTransform(pose);
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (trigger) world_.addCollisionObject(o.get(), StaticTrigger, kStaticTriggerMask);
        else world_.addCollisionObject(o.get(), Static, kStaticMask);
        // A sleeping object's bounds are not refreshed, so its pose has to be set before it is
        // added, as above.
        o->setActivationState(ISLAND_SLEEPING);
        objects_.push_back(std::move(o));
    }
    // The default vehicle raycaster only stands on rigid bodies.
    void addGround() {
        auto r = std::make_unique<btRigidBody>(0, nullptr, &ground_);
        world_.addRigidBody(r.get(), Static, kStaticMask);
        objects_.push_back(std::move(r));
    }
    btRigidBody* addKinematic(btCollisionShape& shape) {
        auto r = std::make_unique<btRigidBody>(0, nullptr, &shape);
        r->setCollisionFlags(r->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Must come before addRigidBody, which puts a body of zero mass to sleep; this state
        // resists that, and the bounds keep following the pose.
        r->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(r.get(), Kinematic, kKinematicMask);
        btRigidBody* raw = r.get();
        objects_.push_back(std::move(r));
        return raw;
    }
    btCollisionObject* addSensor() {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&sensor_);
        o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // With every group in its mask, the other object's mask alone decides whether a pair is
        // made.
        world_.addCollisionObject(o.get(), KinematicTrigger, All);
        o->setActivationState(DISABLE_DEACTIVATION);
        btCollisionObject* raw = o.get();
        objects_.push_back(std::move(o));
        return raw;
    }
    void addVehicle() {
        auto shape = std::make_unique<btCompoundShape>(false);
        shape->addChildShape(at(glm::vec3(0, 0.22f, -0.1f)), &chassisBox_);
        btVector3 inertia;
        // Needs the child shape in place, since the inertia is worked out from the compound's
        // contents.
        shape->calculateLocalInertia(1400, inertia);
        auto chassis = std::make_unique<btRigidBody>(1400, nullptr, shape.get(), inertia);
        chassis->setWorldTransform(at(glm::vec3(0, 0.45f, 0)));
        chassis->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(chassis.get(), Dynamic, All);
        raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_);
        btRaycastVehicle::btVehicleTuning tuning;
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis.get(), raycaster_.get());
        vehicle_->setCoordinateSystem(0, 1, 2);
        // Front axle first, which fixes the wheel indices step() uses. The 0.1 m taken from z
        // matches the chassis box's shift, and puts the axles at 1.25 and -1.4 m from the body's
        // origin.
        for (float z : {1.35f, -1.3f})
            for (float x : {-0.78f, 0.78f})
                vehicle_->addWheel(btVector3(x, 0.11f, z - 0.1f), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.34f,
                                   tuning, z > 0);
        world_.addAction(vehicle_.get());
        // The chassis holds only a raw pointer to its shape; moving the owner leaves the address
        // unchanged.
        vehicleShape_ = std::move(shape);
        objects_.push_back(std::move(chassis));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Takes the addresses of the four members above, so it must stay declared after them.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btStaticPlaneShape ground_{btVector3(0, 1, 0), 0};
    // Bullet's boxes take half extents: 2 here is the 4 m cube of buildStreet.
    btBoxShape box_{btVector3(2, 2, 2)};
    btBoxShape zone_{btVector3(1.5f, 1, 1.5f)};
    btBoxShape carBox_{btVector3(0.9f, 0.7f, 2.1f)};
    btBoxShape sensor_{btVector3(1, 0.7f, 2)};
    // Bullet's height leaves out the round ends: 1.2 + 2 * 0.3 gives the 1.8 m walker.
    btCapsuleShape walker_{0.3f, 1.2f};
    btBoxShape chassisBox_{btVector3(0.9f, 0.375f, 2.2f)};
    std::unique_ptr<btCompoundShape> vehicleShape_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    // Owns every body and trigger; cars_, sensors_ and walkers_ only point into it, in index
    // order, so cars_[i] and sensors_[i] belong together.
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btRigidBody*> cars_;
    std::vector<btCollisionObject*> sensors_;
    std::vector<btRigidBody*> walkers_;
    double t_ = 0;
};

void BM_PhysicsStepBareBullet(benchmark::State& state) {
    BareStreet street;
    // As many steps as the engine's street gets frames before its timing, and they also bring the
    // moving bodies from the origin to their rings.
    for (int i = 0; i < 50; ++i) street.step();
    for (auto _ : state) street.step();
}
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
