/*
 * Turns the race-track course table into levels, each an inactive object holding a chain of gates.
 * Distances along the lap are converted to positions and headings by raceTrackPose, then passed to
 * the shared checkpoint builder with the course's reward.
 */
#include "scenes/RaceTrackLevels.h"

#include <string>
#include <vector>

#include "levels/CheckpointGenel.h"
#include "levels/RaceTrackCourses.h"
#include "platform/scene/SceneObject.h"
#include "scenes/CheckpointGates.h"
#include "scenes/RaceTrackMap.h"
#include "scenes/SceneParts.h"

namespace scenes {

namespace {
constexpr float kGateWidth = 17;  // the track and a little of its run-off
}

void buildRaceTrackLevels(platform::SceneObject& raceTrackMap, levels::CheckpointGenel& genel,
                          const LevelWiring& wiring, GateList& gates) {
    // The container and levels sit at the origin because the gate poses are already world
    // positions; moving either would shift the gates off the track.
    platform::SceneObject& container = addEmpty(raceTrackMap, "RaceTrackLevels", {0, 0, 0});
    const float lap = raceTrackLapLength();
    for (std::size_t n = 0; n < levels::kRaceTrackCourses.size(); ++n) {
        const levels::RaceTrackCourse& course = levels::kRaceTrackCourses[n];
        platform::SceneObject& level = addEmpty(container, "Level" + std::to_string(n), {0, 0, 0});
        std::vector<GatePlace> places;
        // With 2 laps of 4 sectors, gates fall at 0.25, 0.5 and 0.75 lap, then 8 m short of 1 lap;
        // the second lap's distances wrap onto the same places.
        for (int lapIndex = 0; lapIndex < course.laps; ++lapIndex)
            for (int s = 1; s <= course.sectors; ++s) {
                // Each lap ends on the start line, behind the spawn.
                const float along =
                    lap * (static_cast<float>(lapIndex) + static_cast<float>(s) / static_cast<float>(course.sectors)) -
                    (s == course.sectors ? kStartLineBehindSpawn : 0);
                const RaceTrackPose pose = raceTrackPose(along);
                places.push_back({pose.position, pose.heading});
            }
        // Race-track levels complete no checkpoint level: only the counter and the coins.
        buildCheckpointChain(level, places, 0, course.reward, kGateWidth, wiring, gates);
        level.setActive(false);
        genel.levels[n] = level;
    }
}

}  // namespace scenes
