#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/replay/ReplayFile.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace app {

// The game's side of the replays: which scenes are runs (the world and the missions), which
// moving bodies the pose stream follows (traffic cars, suspects, walkers), and where a run goes
// when it ends: the data directory's last-run replay and, when it set a level's best time, that
// level's best-run replay (unless the store cannot save there).
class RunReplays {
public:
    static void attach(platform::Engine& engine);
    // What a replay says of its run beside the inputs: the scene, the mode and, from the run
    // clock of `scene` (the run's, still running; may be null), the level and its time in
    // hundredths once finished.
    static platform::replay::ReplayFile::Labels labels(const platform::replay::RunRecording& run,
                                                       platform::Scene* scene);
    // The coins the run earned: the balance at its end less the one at its start.
    static int coinsEarned(const platform::replay::RunRecording& run, const platform::replay::EndState& end);

    // Where a played run ended, in lines: its frames and steps, game time, car position, coins.
    static std::vector<std::string> describe(const platform::replay::RunRecording& run,
                                             const platform::replay::EndState& end);
    // Empty when a playback ended exactly as the recording did; else one line saying where it
    // departed (`departure`: the first step whose car pose differed, or -1) or what differs.
    static std::string difference(const platform::replay::RunRecording& run, const platform::replay::EndState* played,
                                  std::int64_t departure);
};

}  // namespace app
