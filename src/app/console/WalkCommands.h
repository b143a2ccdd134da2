#pragma once

namespace app {

class ConsoleRegistry;

// The keyboard's way into the scene for scripts: `stick left|right X Y` holds a walking stick as
// the keys or a pad would; `keydown NAME` / `keyup NAME` hold a key shortcut down and let it go.
void registerWalkCommands(ConsoleRegistry& registry);

}  // namespace app
