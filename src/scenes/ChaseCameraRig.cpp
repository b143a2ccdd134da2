/*
 * Creates "CarCamera" with one child that holds the camera, the chase behaviour and its extension
 * together, and returns references to the parts a caller needs for further wiring.
 */
#include "scenes/ChaseCameraRig.h"

#include "platform/carkit/ChaseCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"
#include "vehicle/ChaseCameraExtension.h"

namespace scenes {

ChaseCameraRig buildChaseCameraRig(platform::Scene& scene, glm::vec3 at) {
    platform::SceneObject& carCamera = scene.create("CarCamera");
    platform::SceneObject& mainCamera = addEmpty(carCamera, "MainCamera", at);
    mainCamera.setTag(platform::Camera::kMainCameraTag);
    auto& camera = mainCamera.add<platform::Camera>();
    auto& chase = mainCamera.add<platform::carkit::ChaseCamera>();
    auto& extension = mainCamera.add<vehicle::ChaseCameraExtension>();
    // The chase component must exist by now, since the extension is pointed at it.
    extension.camera = chase;
    return {carCamera, camera, extension};
}

}  // namespace scenes
