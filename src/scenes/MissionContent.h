#pragma once
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "levels/MissionTable.h"

// What each mission holds: groups of suspects on the map's loops, or a patrol of points to
// reach in order. One row a mission; the mission builder reads nothing else. The player keeps the
// scene's heading (+z) wherever a mission puts the car, so each mission's first suspect, or first
// patrol point, is placed ahead of that heading from the mission's start.
namespace scenes {

struct SuspectGroup {
    const char* route;  // a loop of the mission map
    int count;          // spread evenly round the loop
    float from = 0;     // where the first of them starts, a fraction of the loop's length
};

struct MissionContent {
    std::vector<SuspectGroup> suspects;
    int hitPoints = 1;              // rams each suspect takes; rises through the list
    std::vector<glm::vec2> patrol;  // x, z of the points of a patrol mission
};

const std::array<MissionContent, levels::kMissionCount>& missionContent();

}  // namespace scenes
