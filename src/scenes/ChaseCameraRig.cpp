#include "scenes/ChaseCameraRig.h"

#include "core/KeyTables.h"
#include "platform/carkit/ChaseCamera.h"
#include "platform/input/KeyShortcut.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventBindings.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"
#include "vehicle/ChaseCameraExtension.h"

namespace scenes {
namespace {

// Vertical, degrees; the horizontal one follows the window's shape. With the view 2.6 m up,
// about 6 m behind the car and aimed at the car's look-at point, this keeps the road from about
// 10 m to the horizon in the band between the roof and the top of the view, and the whole car
// below it.
constexpr float kChaseFieldOfView = 55;
constexpr float kChaseMinHorizontalFieldOfView = 69.5f;  // just under 55 degrees up and down at 4:3

}  // namespace

ChaseCameraRig buildChaseCameraRig(platform::Scene& scene, glm::vec3 at) {
    platform::SceneObject& carCamera = scene.create("CarCamera");
    platform::SceneObject& mainCamera = addEmpty(carCamera, "MainCamera", at);
    mainCamera.setTag(platform::Camera::kMainCameraTag);
    auto& camera = mainCamera.add<platform::Camera>();
    camera.setFieldOfView(kChaseFieldOfView);
    // As wide as at 4:3 however narrow the window: in portrait the car would fill the width.
    camera.minHorizontalFieldOfView = kChaseMinHorizontalFieldOfView;
    auto& chase = mainCamera.add<platform::carkit::ChaseCamera>();
    chase.pivotHeight = kPoliceCarMiddle;
    auto& extension = mainCamera.add<vehicle::ChaseCameraExtension>();
    extension.camera = chase;
    // Held, the look-back key or pad button turns the view round.
    auto& lookBack = mainCamera.add<platform::EventBindings>();
    lookBack.bindOperation(platform::PointerEventType::PressBegin, chase, "LookBackON");
    lookBack.bindOperation(platform::PointerEventType::PressEnd, chase, "LookBackOFF");
    mainCamera.add<platform::KeyShortcut>(core::controls::kLookBack).hold = true;
    return {carCamera, camera, extension};
}

}  // namespace scenes
