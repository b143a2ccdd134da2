/*
 * Turns the target to the source's Euler angles each frame, and skips the frame while either
 * reference is empty.
 */
#include "diagnostics/RotationFollower.h"

#include "platform/reflect/Reflection.h"

namespace diagnostics {

void RotationFollower::reflect(platform::Reflection& r) {
    r.field("go", target);
    r.field("go2", source);
}

void RotationFollower::frame() {
    if (!target || !source) return;
    target->transform().setEulerAngles(source->transform().eulerAngles());
}

}  // namespace diagnostics
