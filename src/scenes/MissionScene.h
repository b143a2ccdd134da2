#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// "Gorevler": the mission list on its open map, with the player's police car, the driving
// controls, a mission HUD and a pause menu of its own.
void buildMissionScene(platform::Scene& scene);

}  // namespace scenes
