#include "platform/physics/detail/VehicleBinding.h"

#include <cmath>

#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/Entries.h"
#include "platform/physics/detail/SolidRay.h"

namespace platform::physics_detail {
namespace {

// Wheels see only solid ground: they pass through triggers and their own body's colliders, and
// a static collider (not a rigid body) reads as Bullet's fixed body for the tyre friction.
class SolidGroundRaycaster final : public btVehicleRaycaster {
public:
    SolidGroundRaycaster(btDynamicsWorld& world, int bodyId) : world_(world), bodyId_(bodyId) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        SolidRay hit(from, to, bodyId_);
        world_.rayTest(from, to, hit);
        if (!hit.hasHit()) return nullptr;
        result.m_hitPointInWorld = hit.m_hitPointWorld;
        result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
        result.m_distFraction = hit.m_closestHitFraction;
        if (const btRigidBody* body = btRigidBody::upcast(hit.m_collisionObject)) return const_cast<btRigidBody*>(body);
        return &btTypedConstraint::getFixedBody();
    }

private:
    btDynamicsWorld& world_;
    int bodyId_;
};

// With the axle along -x Bullet's wheels roll towards +z, the way our cars face, and a positive
// steering angle turns them towards +x: our convention as it stands. Kept as named signs so a
// change of frame touches these two lines only.
constexpr float kDriveSign = 1.0f;
constexpr float kSteerSign = 1.0f;

}  // namespace

// Bullet runs the vehicle after it has moved the bodies, so the wheels' impulses (a standing
// car's support against the next step's gravity among them) sit in the body's velocity before
// they move it. The velocity taken just before them is the one the body moved with.
class VehicleBinding::MeasuredAction final : public btActionInterface {
public:
    MeasuredAction(btRaycastVehicle& vehicle, const btRigidBody& body) : vehicle_(vehicle), body_(body) {}

    void updateAction(btCollisionWorld* world, btScalar dt) override {
        movedWith_ = body_.getLinearVelocity();
        vehicle_.updateAction(world, dt);
    }
    void debugDraw(btIDebugDraw* drawer) override { vehicle_.debugDraw(drawer); }
    const btVector3& movedWith() const { return movedWith_; }

private:
    btRaycastVehicle& vehicle_;
    const btRigidBody& body_;
    btVector3 movedWith_{0, 0, 0};
};

VehicleBinding::VehicleBinding(btDynamicsWorld& world, RaycastVehicle& vehicle, BodyEntry& body)
    : world_(world),
      vehicle_(vehicle),
      body_(&body),
      revision_(vehicle.revision_),
      raycaster_(std::make_unique<SolidGroundRaycaster>(world, body.id)) {
    btRaycastVehicle::btVehicleTuning tuning;
    bullet_ = std::make_unique<btRaycastVehicle>(tuning, body.rigid.get(), raycaster_.get());
    bullet_->setCoordinateSystem(0, 1, 2);
    body.rigid->setActivationState(DISABLE_DEACTIVATION);
    const btTransform toBody = body.centerOfMass.inverse();
    const float mass = body.body->mass();
    for (const VehicleWheelSetup& s : vehicle.setups_) {
        btWheelInfo& w = bullet_->addWheel(toBody(toBt(s.mount)), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                           s.suspensionRestLength, s.radius, tuning, false);
        w.m_suspensionStiffness = s.suspensionStiffness;
        w.m_wheelsDampingCompression = s.suspensionDampingCompression;
        w.m_wheelsDampingRelaxation = s.suspensionDampingRelaxation;
        w.m_frictionSlip = s.frictionSlip;
        w.m_rollInfluence = s.rollInfluence;
        w.m_maxSuspensionTravelCm = s.maxSuspensionTravel * 100;
        // Bullet caps the spring at a force in newtons; a body many times its weight per wheel
        // never reaches it.
        w.m_maxSuspensionForce = mass * 100;
    }
    action_ = std::make_unique<MeasuredAction>(*bullet_, *body.rigid);
    world_.addAction(action_.get());
}

VehicleBinding::~VehicleBinding() { world_.removeAction(action_.get()); }

bool VehicleBinding::matches(const BodyEntry* body, unsigned revision) const {
    return body == body_ && revision == revision_;
}

void VehicleBinding::applyCommands(float dt) {
    for (int i = 0; i < bullet_->getNumWheels(); ++i) {
        const VehicleWheelCommand& c = vehicle_.commands_[i];
        bullet_->applyEngineForce(kDriveSign * c.driveForce, i);
        // Bullet takes the brake as the largest impulse per step that stops the wheel rolling.
        bullet_->setBrake(c.brakeForce * dt, i);
        bullet_->setSteeringValue(kSteerSign * c.steering, i);
        bullet_->getWheelInfo(i).m_frictionSlip = vehicle_.setups_[i].frictionSlip * c.gripScale;
    }
}

void VehicleBinding::readStates() {
    vehicle_.movedWith_ = toGlm(action_->movedWith());
    vehicle_.velocityAfterStep_ = body_->body->velocity();
    for (int i = 0; i < bullet_->getNumWheels(); ++i) {
        bullet_->updateWheelTransform(i, true);
        const btWheelInfo& w = bullet_->getWheelInfo(i);
        VehicleWheelState& s = vehicle_.states_[i];
        s.center = toGlm(w.m_worldTransform.getOrigin());
        s.steering = vehicle_.commands_[i].steering;
        s.spin = kDriveSign * w.m_rotation;
        s.grounded = w.m_raycastInfo.m_isInContact;
        s.skid = w.m_raycastInfo.m_isInContact ? 1.0f - w.m_skidInfo : 0.0f;
    }
}

}  // namespace platform::physics_detail
