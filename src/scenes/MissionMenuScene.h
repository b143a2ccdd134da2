#pragma once

namespace core {
class Garage;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// "Menu": the mission menu, with the mission coin total, the next mission, PLAY and BACK.
void buildMissionMenuScene(platform::Scene& scene);

// The garage main menu's MISSIONS button, which opens the mission menu. Its caption follows the
// stored language.
void addMissionsButton(platform::SceneObject& mainMenu, core::Garage& garage);

}  // namespace scenes
