#pragma once

namespace levels {
class RunClock;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The ghost car of the checkpoint levels and race-track races: "GhostCar", a see-through police
// car body in one mesh with no collider, driven by `clock`'s run; and on `dashboard` its note
// for a best run of an older simulation, hidden.
platform::SceneObject& buildGhostCar(platform::Scene& scene, levels::RunClock& clock, platform::SceneObject& dashboard);

}  // namespace scenes
