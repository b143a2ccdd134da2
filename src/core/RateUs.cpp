/*
 * Counts the car's collisions in the preferences and shows the rating prompt on the first of each
 * cycle.
 */
#include "core/RateUs.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace core {

void RateUs::reflect(platform::Reflection& r) {
    r.field("car", car);
    r.field("rate", rate);
}

void RateUs::collisionEnter(const platform::Contact& contact) {
    const int count = prefs().readInt(keys::kRateUs) + 1;
    prefs().writeInt(keys::kRateUs, count);
    // If the first hit is with kTagOyuncu, the prompt is skipped for that whole cycle.
    if (count == 1 && contact.tag() != names::kTagOyuncu) {
        if (rate) rate->setActive(true);
        if (car) car->setKinematic(true);
    }
    if (count == kCycle) prefs().writeInt(keys::kRateUs, 0);
}

}  // namespace core
