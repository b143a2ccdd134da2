/*
 * Binds the chase camera to the chosen police car, then steers its aim and follow values frame by
 * frame. The pedal operations only set flags; followFrame() reads them and feeds the camera's
 * present distance and height through the pedal rule. The smoothing therefore has no state of its
 * own here: it continues from whatever values the camera holds.
 */
#include "vehicle/ChaseCameraExtension.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/carkit/CarController.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "vehicle/ChaseFollowRule.h"

namespace vehicle {

namespace names = core::names;

void ChaseCameraExtension::reflect(platform::Reflection& r) {
    r.operation("PressedGas", this, &ChaseCameraExtension::PressedGas);
    r.operation("PressedGasNO", this, &ChaseCameraExtension::PressedGasNO);
    r.operation("PressedBrake", this, &ChaseCameraExtension::PressedBrake);
    r.operation("PressedBrakeNO", this, &ChaseCameraExtension::PressedBrakeNO);
    r.field("camera", camera);
    r.field("oyuncu", oyuncu);
    r.field("oyuncuLookAt", oyuncuLookAt);
    r.field("gasPress", gasPress);
    r.field("brakePress", brakePress);
}

void ChaseCameraExtension::wake() {
    const int whichCar = prefs().readInt(core::keys::kWhichCar);
    // Outside 0..8 the scene's car reference stays and is still used for the binding below.
    if (whichCar >= 0 && whichCar <= kMaxCameraCar) {
        const std::string car = names::policeCarPath(names::policeCarNumber(whichCar));
        oyuncu = scene().find(car);
        // Other cars keep the look-at reference set in the scene.
        if (whichCar == 0) oyuncuLookAt = scene().find(car + "/" + std::string(names::kLookAtName));
    }
    // Done after the lookup so that the camera gets the controller of the car just found, or none
    // when there is no car.
    if (camera) camera->playerCar = oyuncu ? oyuncu->get<platform::carkit::CarController>() : nullptr;
}

void ChaseCameraExtension::PressedGas() { gasPress = true; }
void ChaseCameraExtension::PressedGasNO() { gasPress = false; }
void ChaseCameraExtension::PressedBrake() { brakePress = true; }
void ChaseCameraExtension::PressedBrakeNO() { brakePress = false; }

glm::vec3 ChaseCameraExtension::aimPoint() const {
    const glm::vec3 ahead = oyuncuLookAt->transform().position();
    // Reads camera unchecked, so the caller must have tested it as well as oyuncuLookAt. Without a
    // car there is nothing to mirror about, and the forward point is used.
    if (!camera->looksBack() || !oyuncu) return ahead;
    // The same point mirrored to the car's back, so the look-back sees as far down the road.
    const platform::Transform& car = oyuncu->transform();
    glm::vec3 local = car.inverseTransformPoint(ahead);
    // Only the car's own z axis is flipped: a local point (0, 1, 10) becomes (0, 1, -10), keeping
    // its side offset and height.
    local.z = -local.z;
    return car.transformPoint(local);
}

void ChaseCameraExtension::followFrame() {
    if (!camera) return;
    // Aiming comes before the car check, so the view still turns to the look-at point while the
    // car is inactive; distance and height then stay as they are.
    if (oyuncuLookAt) camera->transform().lookAt(aimPoint());
    platform::carkit::CarController* car = camera->playerCar.get();
    if (!car || !car->object().activeInHierarchy()) return;
    FollowView view{camera->followDistance, camera->followHeight};
    // Only the world's parking mode fixes the view; the mission map keeps the chase.
    if (prefs().readInt(core::keys::kStartGO) == 3 && scenes().runningName() == core::names::kWorldScene)
        view = kParkingFollow;
    else view = chaseFollowStep(view, gasPress, brakePress, time().deltaTime());
    camera->followDistance = view.distance;
    camera->followHeight = view.height;
}

}  // namespace vehicle
