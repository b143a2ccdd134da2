#pragma once
#include "platform/carkit/ChaseCamera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The game's additions to the car package's chase camera, on the same object after it: binds
// the camera to the police car "whichCar" names, aims the view at the car's look-at point (while
// the camera looks back, at that point mirrored behind the car), and sets the follow distance and
// height every frame from the mode and the pedals.
class ChaseCameraExtension final : public platform::Script {
public:
    std::string_view className() const override { return "ChaseCameraExtension"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::carkit::ChaseCamera> camera;
    platform::Ref<platform::SceneObject> oyuncu;        // the followed police car
    platform::Ref<platform::SceneObject> oyuncuLookAt;  // only for the first police car

    static constexpr int kMaxCameraCar = 8;  // "whichCar" 0..8 name PoliceCar1..9

    // Bound to the press and release of the on-screen pedals.
    void PressedGas();
    void PressedGasNO();
    void PressedBrake();
    void PressedBrakeNO();

protected:
    // The binding runs once, before the camera's first placement.
    void wake() override;
    void followFrame() override;

private:
    glm::vec3 aimPoint() const;  // needs oyuncuLookAt
    bool gasPress = false;
    bool brakePress = false;
};

}  // namespace vehicle
