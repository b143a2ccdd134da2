#pragma once
#include "platform/character/CharacterController.h"
#include "platform/character/Joystick.h"
#include "platform/scene/Script.h"
#include "vehicle/FixedButton.h"

namespace vehicle {

// On foot: feeds the two joysticks and the jump button into the character's controller and
// places the main camera on an orbit around the character, every frame. The orbit turns with
// the right stick at up to CameraAngleSpeed degrees a frame (frame-rate bound, no wrap-around)
// and is in the world frame: it does not turn with the character.
class ThirdPersonInput final : public platform::Script {
public:
    std::string_view className() const override { return "ThirdPersonInput"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Joystick> LeftJoystick;   // walks
    platform::Ref<FixedButton> Button;                // jumps while held
    platform::Ref<platform::Joystick> RightJoyStick;  // turns the camera
    float xBu = 0;                                    // camera offset in the orbit's frame: sideways,
    float yBu = 3.5f;                                 // height above the character,
    float zBu = 5.1f;                                 // and distance along the orbit direction

protected:
    void start() override;
    void frame() override;

    platform::Ref<platform::CharacterController> Control;  // the character's own, found at start
    float CameraAngle = 180;                               // degrees about world up
    float CameraAngleSpeed = 2;                            // degrees a frame at full right deflection
};

}  // namespace vehicle
