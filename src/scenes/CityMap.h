#pragma once
#include <glm/vec3.hpp>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The city area "GenelMap", all of it derived from the city plan's lane graph: the roads with
// their lane markings, stop lines and zebras, the blocks with pavements and kerbs, and on each
// lot its buildings tagged "Bina" (solid) or an open place; then the traffic lights, the street
// lamps and the pedestrians.
platform::SceneObject& buildCityMap(platform::Scene& scene);

// The street grid counted in half blocks: (2i, 2j) is the junction of the i-th street along z
// (west to east) with the j-th along x (south to north); an odd count is halfway to the next
// street. Counts run 0..cityGridHalfBlocks().
int cityGridHalfBlocks();
// The ground point in the middle of the street at a grid place; a place with both counts odd
// lies inside a block.
glm::vec3 cityStreetPoint(int halfX, int halfZ);

}  // namespace scenes
