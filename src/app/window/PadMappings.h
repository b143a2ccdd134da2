#pragma once

namespace app {

struct CommandLine;

// Adds the player's own game-controller mappings (SDL's gamecontrollerdb.txt format, for pads SDL
// does not know) from gamecontrollerdb.txt in the data directory and in the config directory,
// the later one winning for a pad both name. Says in the log what each file gave. Needs SDL's
// game-controller subsystem started.
void addPlayerPadMappings(const CommandLine& commandLine);

}  // namespace app
