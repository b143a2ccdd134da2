/*
 * Passes the player's contact on to the mission, which decides by this object's address whether it
 * is the marker due next.
 */
#include "levels/MissionMarker.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void MissionMarker::reflect(platform::Reflection& r) { r.field("goal", goal); }

void MissionMarker::triggerEnter(const platform::Contact& contact) {
    if (contact.tag() == core::names::kTagPlayer && goal) goal->markerReached(object());
}

}  // namespace levels
