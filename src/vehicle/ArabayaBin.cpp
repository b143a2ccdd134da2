/*
 * Ties the active state of one button to the tagged player's contact with a trigger.
 */
#include "vehicle/ArabayaBin.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {

void ArabayaBin::reflect(platform::Reflection& r) { r.field("ArabaBinButton", ArabaBinButton); }

void ArabayaBin::triggerStay(const platform::Contact& c) {
    // Repeated during the stay, so a button hidden elsewhere meanwhile comes back.
    if (c.tag() == core::names::kTagOyuncu && ArabaBinButton) ArabaBinButton->setActive(true);
}

void ArabayaBin::triggerExit(const platform::Contact& c) {
    if (c.tag() == core::names::kTagOyuncu && ArabaBinButton) ArabaBinButton->setActive(false);
}

}  // namespace vehicle
