/*
 * Logs the same text for every collision, ignoring the contact.
 */
#include "police/SuspectCollisionLog.h"

#include "platform/system/Log.h"

namespace police {

void SuspectCollisionLog::collisionEnter(const platform::Contact&) { platform::Log::write("a"); }

}  // namespace police
