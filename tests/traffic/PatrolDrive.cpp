#include "traffic/PatrolDrive.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/geometric.hpp>

#include "core/SceneNames.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "police/SucluCar.h"
#include "traffic/CityPlan.h"
#include "traffic/LaneGraph.h"
#include "traffic/Waypoints.h"

namespace testsupport {
namespace {

using traffic::LaneGraph;
namespace names = core::names;

// The lap's turns, as junctions (avenue, street) of the city plan: north up the start's avenue,
// then round the middle of the city on a lap that crosses itself, every turn a right turn, back
// into the start's avenue south of the start. About 1.9 km: more than two minutes of driving.
constexpr int kTurns[][2] = {{2, 3}, {4, 3}, {4, 2}, {1, 2}, {1, 4}, {3, 4}, {3, 1}, {2, 1}};

constexpr float kAccel = 2.5f;    // metres per second per second, a calm pull away
constexpr float kBrake = 5;       // what the speed allows for stopping short of a hold
constexpr float kCarGap = 8;      // centre to centre when queueing: a few metres bumper to bumper
constexpr float kBeforeZone = 4;  // the car's centre stands this far behind a red light's zone
constexpr float kCommitted = 3;   // a light that turns red this close ahead is driven through
constexpr float kInLane = 2.5f;   // sideways from the lane's line: in the car's way
constexpr float kRoofHeight = 2;  // a light's zone raised above this is out of the lane: green
constexpr float kLookAhead = 40;
constexpr float kSameWay = 0.7f;  // cosine: a car ahead facing nearly the same way is queued for
constexpr float kPatience = 5;    // seconds held by a car across the lane before edging round it
constexpr float kEdgingFor = 3;

glm::vec3 flat(glm::vec3 v) {
    v.y = 0;
    const float l = glm::length(v);
    return l > 0 ? v / l : glm::vec3(0, 0, 1);
}

}  // namespace

PatrolDrive::PatrolDrive(platform::Scene& world, float cruise)
    : car_(*world.findAny(names::policeCarPath(1))), cruise_(cruise), at_(car_.transform().position()) {
    constexpr std::size_t n = std::size(kTurns);
    auto junction = [](std::size_t k) { return LaneGraph::junction(kTurns[k % n][0], kTurns[k % n][1]); };
    lap_.push_back(at_);
    for (std::size_t k = 0; k < n; ++k) {
        const glm::vec3 in = flat(junction(k + n) - junction(k + n - 1)), out = flat(junction(k + 1) - junction(k));
        glm::vec3 corner =
            junction(k) + (LaneGraph::rightOf(in) + LaneGraph::rightOf(out)) * traffic::plan::kLaneOffset;
        corner.y = at_.y;
        lap_.push_back(corner);
    }
    world.forEachObject([&](platform::SceneObject& o) {
        if (o.get<traffic::Waypoints>() || o.get<police::SucluCar>()) others_.push_back(&o);
        if (o.tag() == names::kTagTrafikDur) stopZones_.push_back(&o);
    });
    car_.get<platform::RigidBody>()->setKinematic(true);
}

glm::vec3 PatrolDrive::position() const { return at_; }

PatrolDrive::Hold PatrolDrive::holdAhead(glm::vec3 heading) const {
    const glm::vec3 right = LaneGraph::rightOf(heading);
    Hold hold{kLookAhead, false};
    for (const platform::SceneObject* zone : stopZones_) {
        const glm::vec3 d = zone->transform().position() - at_;
        const float ahead = glm::dot(d, heading);
        if (d.y < kRoofHeight && std::abs(glm::dot(d, right)) < kInLane && ahead > kCommitted)
            hold.clear = std::min(hold.clear, ahead - kBeforeZone);
    }
    for (const platform::SceneObject* other : others_) {
        const glm::vec3 d = other->transform().position() - at_;
        const float ahead = glm::dot(d, heading);
        if (!other->activeInHierarchy() || std::abs(glm::dot(d, right)) >= kInLane || ahead <= 0) continue;
        const bool crossing = glm::dot(other->transform().forward(), heading) < kSameWay;
        if (crossing && edging_ > 0) continue;
        if (ahead - kCarGap < hold.clear) hold = {ahead - kCarGap, crossing};
    }
    hold.clear = std::max(0.0f, hold.clear);
    return hold;
}

void PatrolDrive::step(float dt) {
    const Hold hold = holdAhead(flat(lap_[next_] - at_));
    const float allowed = std::min(cruise_, std::sqrt(2 * kBrake * hold.clear));
    speed_ = allowed < speed_ ? allowed : std::min(allowed, speed_ + kAccel * dt);
    // A car standing across the lane may be waiting for this one: after a while, edge round it.
    heldFor_ = hold.crossing && speed_ < 0.1f ? heldFor_ + dt : 0;
    edging_ = heldFor_ > kPatience ? kEdgingFor : std::max(0.0f, edging_ - dt);

    for (float left = speed_ * dt; left > 0;) {
        const glm::vec3 to = lap_[next_] - at_;
        const float length = glm::length(to);
        if (length > left) {
            at_ += to * (left / length);
            break;
        }
        at_ = lap_[next_];
        left -= length;
        next_ = (next_ + 1) % lap_.size();
    }
    car_.transform().setPosition(at_);
    car_.transform().lookAt(at_ + flat(lap_[next_] - at_));
}

}  // namespace testsupport
