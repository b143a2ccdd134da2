#pragma once
#include <span>
#include <string>

#include <glm/vec3.hpp>

#include "scenes/LevelWiring.h"

namespace platform {
class SceneObject;
}

namespace scenes {

struct GatePlace {
    glm::vec3 position;  // on the ground, in the middle of the road
    float heading;       // the driving direction through it, degrees about +y
};

// A chain of checkpoint gates "Checkpoint1" .. under `level`, one per place, wired in order:
// only the first is shown; the last is the final one, paying `reward` and completing checkpoint
// level `sayi` (0 for none). `width` is the opening between the posts. Adds the gates to `gates`.
void buildCheckpointChain(platform::SceneObject& level, std::span<const GatePlace> places, int sayi, int reward,
                          float width, const LevelWiring& wiring, GateList& gates);

}  // namespace scenes
