/*
 * Re-aims its object at the target's present position each frame; with no target the rotation is
 * left alone.
 */
#include "garage/GarageTarget.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"

namespace garage {

void GarageTarget::reflect(platform::Reflection& r) { r.field("target", target); }

void GarageTarget::frame() {
    if (target) transform().lookAt(target->transform().position());
}

}  // namespace garage
