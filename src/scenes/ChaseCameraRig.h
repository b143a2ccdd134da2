#pragma once
#include <glm/vec3.hpp>

namespace platform {
class Camera;
class Scene;
class SceneObject;
}  // namespace platform
namespace vehicle {
class ChaseCameraExtension;
}

namespace scenes {

struct ChaseCameraRig {
    platform::SceneObject& carCamera;  // "CarCamera", the object holding the car's views
    platform::Camera& camera;          // "CarCamera/MainCamera", the main camera
    vehicle::ChaseCameraExtension& extension;
};

// The main camera at `at` with the car package's chase camera and, after it, the game's extension,
// so the extension sees each frame's placement.
ChaseCameraRig buildChaseCameraRig(platform::Scene& scene, glm::vec3 at);

}  // namespace scenes
