#pragma once

namespace app {

class ConsoleRegistry;

// autopilot: drives the player car through the running timed level on its own, for the
// reference runs the medal times come from.
void registerAutopilotCommands(ConsoleRegistry& registry);

}  // namespace app
