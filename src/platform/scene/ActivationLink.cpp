/*
 * Mirrors this script's own activation and deactivation onto the linked object through setActive;
 * with no link set, both do nothing.
 */
#include "platform/scene/ActivationLink.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void ActivationLink::reflect(Reflection& r) { r.field("linked", linked); }

void ActivationLink::activated() {
    if (linked) linked->setActive(true);
}

void ActivationLink::deactivated() {
    if (linked) linked->setActive(false);
}

}  // namespace platform
