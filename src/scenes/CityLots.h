#pragma once
#include <glm/vec2.hpp>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// One lot of the city: lot (i, j) lies east of avenue i and north of street j (-1: the outer
// ring), and its usable area, inside the pavements, spans min..max (x, z) in the block's space.
struct LotArea {
    int i, j;
    glm::vec2 min, max;
};

// Fills a lot with what the city plan puts there: buildings tagged "Bina" of varied height and
// colour, or one of the open places (square, park, car park, police station).
void buildLot(platform::SceneObject& block, platform::Scene& scene, const LotArea& lot);

}  // namespace scenes
