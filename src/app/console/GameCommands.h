#pragma once

namespace app {

class ConsoleRegistry;

// seed, load, frames, seconds, scene, timescale, listener, find tag, links, log, expect and the
// headless answer of screenshot.
void registerGameCommands(ConsoleRegistry& registry);

}  // namespace app
