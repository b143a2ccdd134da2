#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The police work of the world scene: the captions' language script and the suspect mode switch
// on `scripts`, the pull-over button in `panel` and its menu in `menus`, and the suspect cars
// (free drive only).
// `carViews` holds every car view and `drivingInterface` is the canvas a bust hides.
void buildPoliceWork(platform::Scene& scene, platform::SceneObject& scripts, platform::SceneObject& panel,
                     platform::SceneObject& menus, platform::SceneObject& playerCar, platform::SceneObject& carViews,
                     platform::SceneObject& drivingInterface);

}  // namespace scenes
