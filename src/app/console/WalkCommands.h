#pragma once

namespace app {

class ConsoleRegistry;

// The keyboard's way into the scene for scripts: `stick left|right X Y` holds a walking stick as
// the keys or a pad would; `key NAME` and `keydown NAME` / `keyup NAME` press key shortcuts.
void registerWalkCommands(ConsoleRegistry& registry);

}  // namespace app
