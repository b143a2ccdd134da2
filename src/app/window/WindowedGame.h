#pragma once

namespace app {

struct CommandLine;

// Plays the game in a desktop window with sound until the player quits. Returns the process
// exit code; a missing display is one clear message on standard error and a non-zero code.
int runWindowed(const CommandLine& commandLine);

}  // namespace app
