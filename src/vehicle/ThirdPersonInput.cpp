/*
 * Copies the sticks and the button into the character controller each frame, then advances the
 * orbit angle and places the main camera from it. The camera part runs even without a controller,
 * and a missing stick counts as centred.
 */
#include "vehicle/ThirdPersonInput.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace vehicle {

void ThirdPersonInput::reflect(platform::Reflection& r) {
    r.field("LeftJoystick", LeftJoystick);
    r.field("Button", Button);
    r.field("RightJoyStick", RightJoyStick);
    r.field("Control", Control);
    r.field("CameraAngle", CameraAngle);
    r.field("CameraAngleSpeed", CameraAngleSpeed);
    r.field("xBu", xBu);
    r.field("yBu", yBu);
    r.field("zBu", zBu);
}

void ThirdPersonInput::start() {
    // Without a controller on this object, a Control set through the field stays.
    if (auto* c = object().get<platform::CharacterController>()) Control = *c;
}

void ThirdPersonInput::frame() {
    if (Control) {
        Control->jump = Button && Button->Pressed;
        Control->horizontal = LeftJoystick ? LeftJoystick->horizontal() : 0;
        Control->vertical = LeftJoystick ? LeftJoystick->vertical() : 0;
    }
    // Advanced before the camera check, so the angle keeps turning while there is no main camera.
    CameraAngle += (RightJoyStick ? RightJoyStick->horizontal() : 0) * CameraAngleSpeed;
    platform::Camera* view = platform::Camera::main(scene());
    if (!view) return;
    const glm::vec3 up{0, 1, 0};
    const glm::vec3 character = transform().position();
    // With the angle at 0 the offset points towards +z; at the initial 180, towards -z.
    const glm::quat orbit = glm::angleAxis(glm::radians(CameraAngle), up);
    // With the default offset and 180 degrees the camera stands at (0, 3.5, -5.1) from the
    // character.
    view->transform().setPosition(character + orbit * glm::vec3(xBu, yBu, zBu));
    view->transform().lookAt(character + 2.0f * up, up);
    view->follows = object();
}

}  // namespace vehicle
