#pragma once
#include <span>

#include <glm/vec3.hpp>

#include "app/console/AutopilotRoute.h"
#include "platform/carkit/CarInput.h"

namespace app {

// What the autopilot sees of the car in one frame.
struct AutopilotView {
    glm::vec3 position;
    glm::vec3 forward;                  // the car's facing, on the ground plane
    float forwardSpeed;                 // m/s along `forward`, negative while backing
    int gear;                           // the car's gear, negative in reverse
    std::span<const glm::vec3> others;  // other cars nearby, to keep a distance from
};

// Drives a car along a route with the inputs a player has: it steers at a point a little ahead
// on the route, holds a speed that lets it brake for the next corner, for a car in its way and
// for the end of a route that stops there, and it backs up by holding the brake at a standstill
// as the automatic gearbox wants.
class Autopilot {
public:
    explicit Autopilot(AutopilotRoute route) : route_(std::move(route)) {}

    // The inputs for this frame; advances the autopilot's place on the route.
    platform::carkit::CarInput drive(const AutopilotView& car);

private:
    glm::vec3 pointAhead(float metres) const;
    float distanceToEnd() const;
    float speedLimit(const AutopilotView& car) const;

    AutopilotRoute route_;
    std::size_t segment_ = 0;  // the route's segment the car is on: points[segment_] .. [segment_ + 1]
    float along_ = 0;          // metres along that segment
};

}  // namespace app
