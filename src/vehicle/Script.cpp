/*
 * Swaps two camera objects by switching one off and the other on, skipping whichever reference is
 * empty.
 */
#include "vehicle/Script.h"

#include "platform/reflect/Reflection.h"

namespace vehicle {

void Script::reflect(platform::Reflection& r) {
    r.operation("IcCamera", this, &Script::IcCamera);
    r.field("cam1", cam1);
    r.field("cam2", cam2);
}

void Script::IcCamera() {
    if (cam1) cam1->setActive(false);
    if (cam2) cam2->setActive(true);
}

}  // namespace vehicle
