#pragma once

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

}  // namespace scenes
