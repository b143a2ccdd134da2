/*
 * Checks the stored mode once, at start, and switches its two containers on in free drive.
 * Otherwise it leaves both as the scene built them.
 */
#include "police/SuspectCarsMode.h"

#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace police {

void SuspectCarsMode::reflect(platform::Reflection& r) {
    r.field("SucluCars", SucluCars);
    r.field("Arrows", Arrows);
}

void SuspectCarsMode::start() {
    if (prefs().readInt(core::keys::kStartGO) != kFreeDrive) return;
    for (const auto* part : {&SucluCars, &Arrows})
        if (*part) (*part)->setActive(true);
}

}  // namespace police
