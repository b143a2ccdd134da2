#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct PlayerCarParts;

// The police equipment of the driving screen: AracGenel with its sounds on "PoliceEquipment",
// its buttons on the equipment panel "ButonlarCanvas" (each with an icon, and a key and pad
// button that fire its own bindings), the indicator arrows on the dashboard, all wired to the
// player car's lamp groups.
void buildPoliceEquipment(platform::Scene& scene, platform::SceneObject& equipment, platform::SceneObject& dashboard,
                          const PlayerCarParts& player);

}  // namespace scenes
