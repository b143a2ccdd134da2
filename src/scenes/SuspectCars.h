#pragma once

namespace frontend {
class LanguagePolis;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct SuspectCarsParts {
    platform::SceneObject& suspects;  // "SucluCars": one car per row of the suspect table, off
    platform::SceneObject& arrows;    // "Cars/test/PoliceCar1/SuspectArrows": their arrows, off
};

// The suspect cars of the free drive: each row of the table a car of its own look on its own
// loop round city blocks, with its flee zone, its busted camera beside it and its coloured arrow
// over the player's car; one busted overlay in a canvas of its own above the driving interface.
// `carViews` is the object holding every car view, `drivingInterface` the canvas a bust hides.
SuspectCarsParts buildSuspectCars(platform::Scene& scene, platform::SceneObject& playerCar,
                                  platform::SceneObject& carViews, platform::SceneObject& drivingInterface,
                                  frontend::LanguagePolis& language);

}  // namespace scenes
