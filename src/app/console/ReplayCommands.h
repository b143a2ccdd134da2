#pragma once

namespace app {

class ConsoleRegistry;

// `replay save FILE`: the run being recorded as it stands now (or the last run, once it ended)
// written to FILE. `replay verify FILE`: plays FILE on this game and fails where the playback
// departs from the recording; no scene is running afterwards. A relative FILE is in the data
// directory.
void registerReplayCommands(ConsoleRegistry& registry);

}  // namespace app
