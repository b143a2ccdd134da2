/*
 * Switches the car on and off by the tag of what touches the proxy.
 */
#include "traffic/TrafficCarWakeTrigger.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace traffic {

void TrafficCarWakeTrigger::reflect(platform::Reflection& r) { r.field("yee", yee); }

// Acting on stay rather than enter wakes the car again if it left one volume while still inside
// another.
void TrafficCarWakeTrigger::triggerStay(const platform::Contact& c) {
    if (c.tag() == core::names::kTagBotCarEnable && yee) yee->setActive(true);
}

void TrafficCarWakeTrigger::triggerExit(const platform::Contact& c) {
    if (c.tag() == core::names::kTagBotCarEnable && yee) yee->setActive(false);
}

}  // namespace traffic
