/*
 * Keeps `ok` true from the player's contact until its exit. `ParkScript` reads the flag from four
 * such sensors to tell whether the car is in the bay.
 */
#include "levels/Park1.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void Park1::reflect(platform::Reflection& r) { r.field("ok", ok); }

void Park1::triggerStay(const platform::Contact& contact) {
    if (contact.tag() == core::names::kTagPlayer) ok = true;
}

void Park1::triggerExit(const platform::Contact& contact) {
    if (contact.tag() == core::names::kTagPlayer) ok = false;
}

}  // namespace levels
