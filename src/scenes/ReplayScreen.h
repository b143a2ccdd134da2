#pragma once

namespace core {
class ReplayViewer;
}
namespace platform {
class Camera;
class Scene;
class SceneObject;
}  // namespace platform
namespace vehicle {
class ZarvoCamera;
}

namespace scenes {

struct WorldMenuParts;

// The replay viewer of the world: its camera round `car` (taking over from `chaseCamera` and the
// car's views while it plays), and over the world's menus its screen, hidden: a strip at the
// bottom with the camera, the speed and the place in the run, a seek bar and the buttons (back
// and ahead 5 s, pause, slower, faster, camera, BACK), each with its key; dragging over the rest
// of the screen turns the orbit and free views. The world's driving controls hide while it plays.
core::ReplayViewer& buildReplayScreen(platform::Scene& scene, platform::SceneObject& canvas, const WorldMenuParts& menus,
                                      platform::SceneObject& car, platform::Camera& chaseCamera,
                                      vehicle::ZarvoCamera& carViews);

}  // namespace scenes
