#include "app/console/Autopilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace app {
namespace {

constexpr float kTopSpeed = 22;        // m/s, about 80 km/h
constexpr float kParkingSpeed = 5;     // m/s, 18 km/h
constexpr float kCornerSpeed = 6;      // m/s through a right-angle turn
constexpr float kBraking = 4;          // m/s² it plans to brake with
constexpr float kLookBase = 5;         // metres ahead it steers at, standing
constexpr float kLookPerSpeed = 0.6f;  // and more per m/s
constexpr float kSteerGain = 2.2f;     // full lock at about 26 degrees off the point
constexpr float kCorridor = 2.6f;      // half width of the lane it keeps clear ahead
constexpr float kGap = 9;              // metres it stops short of a car ahead
constexpr float kStopWithin = 0.25f;   // metres from the end it holds the car
constexpr float kLookForCorners = 80;  // metres ahead it looks for turns

float turnAngle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 in = b - a, out = c - b;
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) return 0;
    return std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f));
}

}  // namespace

glm::vec3 Autopilot::pointAhead(float metres) const {
    std::size_t i = segment_;
    float at = along_ + metres;
    while (i + 1 < route_.points.size()) {
        const float length = glm::distance(route_.points[i], route_.points[i + 1]);
        if (at <= length)
            return route_.points[i] + (route_.points[i + 1] - route_.points[i]) * (at / std::max(length, 1e-3f));
        at -= length;
        ++i;
    }
    return route_.points.back();
}

float Autopilot::distanceToEnd() const {
    float sum = -along_;
    for (std::size_t i = segment_; i + 1 < route_.points.size(); ++i)
        sum += glm::distance(route_.points[i], route_.points[i + 1]);
    return std::max(sum, 0.0f);
}

float Autopilot::speedLimit(const AutopilotView& car) const {
    const auto brakeFrom = [](float speedThere, float metres) {
        return std::sqrt(speedThere * speedThere + 2 * kBraking * std::max(metres, 0.0f));
    };
    float limit = route_.stopAtEnd ? std::min(kParkingSpeed, brakeFrom(0, distanceToEnd() - kStopWithin)) : kTopSpeed;
    // Each corner within sight, at the distance to it.
    float ahead = glm::distance(route_.points[segment_], route_.points[segment_ + 1]) - along_;
    for (std::size_t i = segment_ + 1; i + 1 < route_.points.size() && ahead < kLookForCorners; ++i) {
        const float turn = turnAngle(route_.points[i - 1], route_.points[i], route_.points[i + 1]);
        const float corner =
            turn < 0.05f ? kTopSpeed : std::clamp(kCornerSpeed * 1.5708f / turn, kCornerSpeed, kTopSpeed);
        limit = std::min(limit, brakeFrom(corner, ahead));
        ahead += glm::distance(route_.points[i], route_.points[i + 1]);
    }
    const float direction = route_.reverse ? -1.0f : 1.0f;
    for (const glm::vec3& other : car.others) {
        const glm::vec3 d = other - car.position;
        const float along = glm::dot(d, car.forward) * direction;
        const float across = std::abs(glm::dot(d, glm::vec3(car.forward.z, 0, -car.forward.x)));
        if (along > 0 && across < kCorridor) limit = std::min(limit, brakeFrom(0, along - kGap));
    }
    return limit;
}

platform::carkit::CarInput Autopilot::drive(const AutopilotView& car) {
    // Move on along the route to where the car is.
    while (segment_ + 1 < route_.points.size()) {
        const glm::vec3 a = route_.points[segment_], b = route_.points[segment_ + 1];
        const float length = glm::distance(a, b);
        along_ = std::clamp(glm::dot(car.position - a, (b - a) / std::max(length, 1e-3f)), 0.0f, length);
        if (along_ < length || segment_ + 2 >= route_.points.size()) break;
        ++segment_;
    }
    platform::carkit::CarInput in;
    const float speed = std::abs(car.forwardSpeed);
    const glm::vec3 target = pointAhead(kLookBase + kLookPerSpeed * speed) - car.position;
    const glm::vec3 right{car.forward.z, 0, -car.forward.x};
    const float across = glm::dot(target, right), ahead = glm::dot(target, car.forward);
    const float angle = std::atan2(across, route_.reverse ? -ahead : ahead);
    in.steer = std::clamp(angle * kSteerGain, -1.0f, 1.0f);

    if (route_.stopAtEnd && distanceToEnd() <= kStopWithin) {
        in.handbrake = 1;
        if (!route_.reverse) in.brake = 1;
        return in;
    }
    const float limit = speedLimit(car);
    // Forward, the throttle drives and the brake slows; in reverse the automatic swaps them,
    // and a standstill on the brake is how reverse is put in.
    const bool inReverse = car.gear < 0;
    float gas = 0, stop = 0;
    if (speed < limit - 0.5f) gas = std::clamp((limit - speed) / 4, 0.25f, 1.0f);
    else if (speed > limit + 1) stop = std::clamp((speed - limit) / 4, 0.2f, 1.0f);
    if (route_.reverse && !inReverse) {
        in.brake = 1;  // stops, then backs up once held still
        return in;
    }
    if (inReverse) {
        in.brake = gas;
        in.throttle = stop;
    } else {
        in.throttle = gas;
        in.brake = stop;
    }
    return in;
}

}  // namespace app
