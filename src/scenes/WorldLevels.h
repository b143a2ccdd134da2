#pragma once

namespace core {
class Genel;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct PlayerCarParts;
struct WorldMenuParts;

// The world's levels: the checkpoint levels in the city, the race-track series, the parking
// levels on the lot, the finish menu's level buttons and the pointer to the next checkpoint.
// Sets `genel`'s two level containers. `scripts` is the world's always-active scripts object.
// Returns the ghost car, which a replay hides while it plays.
platform::SceneObject& buildWorldLevels(platform::Scene& scene, platform::SceneObject& scripts, core::Genel& genel,
                                        const PlayerCarParts& player, const WorldMenuParts& menus);

}  // namespace scenes
