#pragma once
#include "traffic/LaneGraph.h"

namespace platform {
class SceneObject;
}

namespace scenes {

// One traffic light for one approach: a pole on the kerb with two heads of red, yellow and green
// lamps (lit ones glow, the dark lenses behind stay dull), and its stop zone "TrafikDur" on a rail
// whose local z points up: at 2.64 the zone stands in the approaching lane before the stop line,
// at 7.37 it hangs above every sensor. Avenues get `TrafikIsik` (starting red), streets
// `GreenFirstTrafficLight` (starting green), so the crossing roads of a junction take turns.
platform::SceneObject& buildTrafficLight(platform::SceneObject& parent, const traffic::LaneGraph::Approach& approach,
                                         int index);

// Every approach of every junction of the lane graph, below "GenelMap/TrafficLights".
void buildTrafficLights(platform::SceneObject& city);

}  // namespace scenes
