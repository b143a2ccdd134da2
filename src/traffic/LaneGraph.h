#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "traffic/CityPlan.h"

namespace traffic {

// What the scene builders derive from the city plan's lane graph: junction centres, the
// waypoints of a car's lane loop and of a pedestrian's pavement loop, and every approach that
// gets a light. Pure geometry; nothing here touches a scene.
class LaneGraph {
public:
    static glm::vec3 junction(int i, int j);

    // A car's loop, clockwise, keeping right: straight on between the corners, a right turn of
    // four waypoints at each corner. Starts at the south-west corner's turn.
    static std::vector<glm::vec3> carLoop(plan::Loop loop);
    // A pedestrian's loop on the pavements just inside the loop's roads; every road inside the
    // loop is crossed on its zebra, stepping down from the kerb and up again.
    static std::vector<glm::vec3> walkLoop(plan::Loop loop);

    // A point on a closed polyline at `fraction` (0..1) of its length, with the index of the
    // vertex after it: where a follower is placed and which waypoint it heads for first.
    struct Placement {
        glm::vec3 position;
        glm::vec3 heading;  // unit, horizontal
        int next;
    };
    static Placement placeOnLoop(const std::vector<glm::vec3>& points, float fraction);

    // One lane entering a junction: its stop zone's place and the light's, and whether it lies
    // on an avenue (north-south) or a street (east-west). Every road end that meets a junction
    // has one, so a junction with four roads has four.
    struct Approach {
        int i, j;            // the junction
        glm::vec3 heading;   // the direction traffic drives in it
        glm::vec3 stopZone;  // centre of the zone on the road, in the lane before the stop line
        glm::vec3 pole;      // the light's pole on the kerb beside the stop line
        bool onAvenue;
    };
    static std::vector<Approach> approaches();

    // How far from the road's middle a light's pole stands, on the kerb to the lane's right.
    static constexpr float kPoleFromRoadMiddle = plan::kRoadHalfWidth + 0.6f;

    // The right-hand side of a horizontal heading.
    static glm::vec3 rightOf(glm::vec3 heading) { return {heading.z, 0, -heading.x}; }
};

}  // namespace traffic
