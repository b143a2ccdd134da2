/*
 * Exposes the reward amount to reflection under the name "gold".
 */
#include "levels/ParkingLevelReward.h"

#include "platform/reflect/Reflection.h"

namespace levels {

void ParkingLevelReward::reflect(platform::Reflection& r) { r.field("gold", gold); }

}  // namespace levels
