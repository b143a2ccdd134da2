/*
 * Switches a traffic car by its proxy's tagged contacts.
 */
#include "traffic/BotArabaEnable2.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace traffic {

void BotArabaEnable2::reflect(platform::Reflection& r) { r.field("yee", yee); }

// Reacting to stay lets a second overlapping volume wake the car again after the first one's exit.
void BotArabaEnable2::triggerStay(const platform::Contact& c) {
    if (c.tag() == core::names::kTagBotCarEnable && yee) yee->setActive(true);
}

void BotArabaEnable2::triggerExit(const platform::Contact& c) {
    if (c.tag() == core::names::kTagBotCarEnable && yee) yee->setActive(false);
}

}  // namespace traffic
