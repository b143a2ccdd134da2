#pragma once

namespace app {

class ConsoleRegistry;

// The car and physics commands (drive, place) and properties (kinematic, velocity, speed, gear,
// control, camber, followDistance, followHeight).
void registerCarCommands(ConsoleRegistry& registry);

}  // namespace app
