#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The city area "GenelMap": a grid of two-way streets with sidewalks and junctions, blocks of
// buildings tagged "Bina" (solid), centred on the world origin.
platform::SceneObject& buildCityMap(platform::Scene& scene);

}  // namespace scenes
