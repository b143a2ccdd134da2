#include "app/console/CarCommands.h"

#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"

// Placeholder until the physics and car package lands: every name answers that it is not there
// yet, so scripts that use them fail with a clear line instead of "unknown command".
namespace app {
namespace {

[[noreturn]] void notYet(const std::string& name) {
    throw ConsoleError("'" + name + "' is not available yet: the physics and car package is not built");
}

}  // namespace

void registerCarCommands(ConsoleRegistry& r) {
    r.addCommand("drive", "drive throttle|brake|steer|handbrake VALUE",
                 [](ConsoleContext&, const ConsoleArgs&) { notYet("drive"); });
    r.addCommand("place", "place PATH X Y Z [YAW]", [](ConsoleContext&, const ConsoleArgs&) { notYet("place"); });
    for (const char* name :
         {"kinematic", "velocity", "speed", "gear", "control", "camber", "followDistance", "followHeight"})
        r.addProperty(name, [name](const PropertyTarget&) -> std::string { notYet(name); });
}

}  // namespace app
