#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "levels/TimedLevel.h"

namespace app {

// The way the autopilot drives a level: world points in driving order, whether it backs along
// them, and whether it stops at the last (a parking bay) or drives through it (a final gate).
struct AutopilotRoute {
    std::vector<glm::vec3> points;
    bool reverse = false;
    bool stopAtEnd = false;

    float length() const;
};

// The route of a level as its table rows build it: a checkpoint race along the streets in the
// right-hand lane, turning at the junctions between gates; a race along the circuit's centre
// line; a parking level straight from the start into the bay, backing in where the car starts
// facing away from it. None where two gates of a chain share no street or junction.
std::optional<AutopilotRoute> autopilotRoute(levels::TimedLevel level);

}  // namespace app
