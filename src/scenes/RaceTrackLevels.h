#pragma once
#include "scenes/LevelWiring.h"

namespace levels {
class CheckpointGenel;
}
namespace platform {
class SceneObject;
}

namespace scenes {

// "RaceTrackLevels" under the race-track map: "Level0" .. "Level20", each a chain of gates
// round the circuit read from the course table, inactive; wires them into `genel`'s fields.
void buildRaceTrackLevels(platform::SceneObject& raceTrackMap, levels::CheckpointGenel& genel,
                          const LevelWiring& wiring, GateList& gates);

}  // namespace scenes
