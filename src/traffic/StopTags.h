#pragma once
#include <string_view>

#include "core/SceneNames.h"

namespace traffic {

// The player, by either of its tags (the car's body and the walking character).
inline bool isPlayerTag(std::string_view tag) {
    return tag == core::names::kTagOyuncu || tag == core::names::kTagPlayer;
}

// The tags a traffic car's stop sensor brakes for: other traffic cars, the player, pedestrians
// and a red light's stop zone. Exact, case-sensitive.
inline bool isStopTag(std::string_view tag) {
    return tag == core::names::kTagBotCar || isPlayerTag(tag) || tag == core::names::kTagHuman ||
           tag == core::names::kTagTrafikDur;
}

}  // namespace traffic
