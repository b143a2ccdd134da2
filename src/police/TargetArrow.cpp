/*
 * Aims its object afresh each frame, so the arrow follows a target that moves.
 */
#include "police/TargetArrow.h"

#include "platform/reflect/Reflection.h"

namespace police {

void TargetArrow::reflect(platform::Reflection& r) { r.field("target", target); }

void TargetArrow::frame() {
    if (target) transform().lookAt(target->transform().position());
}

}  // namespace police
