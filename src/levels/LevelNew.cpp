/*
 * Exposes `gold` to the scene through reflection under the name "gold".
 */
#include "levels/LevelNew.h"

#include "platform/reflect/Reflection.h"

namespace levels {

void LevelNew::reflect(platform::Reflection& r) { r.field("gold", gold); }

}  // namespace levels
