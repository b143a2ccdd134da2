/*
 * Wakes a car on any entry but sleeps it only for the taxi's exit.
 */
#include "traffic/BotCarEnable.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace traffic {

void BotCarEnable::reflect(platform::Reflection& r) { r.field("botCar1", botCar1); }

void BotCarEnable::triggerEnter(const platform::Contact&) {
    // An ancestor that is off also counts as asleep here.
    if (botCar1 && !botCar1->activeInHierarchy()) botCar1->setActive(true);
}

void BotCarEnable::triggerExit(const platform::Contact& c) {
    if (c.name() == core::names::kTaxiName && botCar1) botCar1->setActive(false);
}

}  // namespace traffic
