/*
 * Passes a target of 60 frames a second to the system.
 */
#include "diagnostics/FpsBelirt.h"

#include "platform/engine/Engine.h"

namespace diagnostics {

void FpsBelirt::wake() { engine().system().setTargetFrameRate(60); }

}  // namespace diagnostics
