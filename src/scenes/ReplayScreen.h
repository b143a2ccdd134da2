#pragma once
#include <vector>

#include <glm/vec2.hpp>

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

// What a run scene gives its replay viewer.
struct ReplayScreenWiring {
    platform::SceneObject& canvas;
    platform::SceneObject& car;                              // the driven car
    platform::Camera& chaseCamera;                           // its chase view
    vehicle::ZarvoCamera* carViews;                          // the car's four views; null where the scene has none
    std::vector<platform::SceneObject*> hiddenWhilePlaying;  // the driving controls
    platform::SceneObject& pauseMenu;                        // the dimmed layer; its "Box" gets INSTANT REPLAY...
    glm::vec2 instantReplayAt;                               // ...here
    platform::SceneObject* finishMenu;                       // with WATCH REPLAY at kWatchReplayOnFinishAt; may be null
    platform::SceneObject* crashMenu;                        // with WATCH REPLAY at kWatchReplayOnCrashAt; may be null
};

// The replay viewer of a run scene: its camera round the car (taking over from the chase camera
// and the car's views while it plays), and over the scene's menus its screen, hidden: a strip at
// the bottom with the camera, the speed and the place in the run, a seek bar and the buttons
// (back and ahead 5 s, pause, slower, faster, camera, BACK), each with its key; dragging over the
// rest of the screen turns the orbit and free views. Build it after everything else the canvas
// shows, so it draws on top.
core::ReplayViewer& buildReplayScreen(platform::Scene& scene, const ReplayScreenWiring& wiring);

}  // namespace scenes
