#pragma once

namespace app {

class ConsoleRegistry;

// `stick left|right X Y` for scripts: holds a pad stick as a player would (keys go through `key`).
void registerWalkCommands(ConsoleRegistry& registry);

}  // namespace app
