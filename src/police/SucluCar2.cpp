/*
 * Logs one fixed text per collision begun, without looking at the contact.
 */
#include "police/SucluCar2.h"

#include "platform/system/Log.h"

namespace police {

void SucluCar2::collisionEnter(const platform::Contact&) { platform::Log::write("a"); }

}  // namespace police
