/*
 * Loads a replay, plays it in a headless engine and prints where it ended. A file that cannot be
 * loaded or played, and a player that will not begin, both end in one lambda that writes the
 * reason to `err` and yields 1. With `verify` set, the exit code also depends on how RunReplays
 * compares the played end with the recorded one.
 */
#include "app/ReplayRunner.h"

#include <ostream>

#include "app/CommandLine.h"
#include "app/ErrorLine.h"
#include "app/RunReplays.h"
#include "core/GameClips.h"
#include "platform/engine/Engine.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayer.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"

namespace app {

int ReplayRunner::run(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    using platform::replay::ReplayFile;
    const std::string& file = *commandLine.replay;
    const ReplayFile::Read read = ReplayFile::load(file);
    auto refuse = [&](const std::string& why) {
        err << "devriye: " << ErrorLine::printable("replay '" + file + "': " + why) << '\n';
        return 1;
    };
    if (read.state == ReplayFile::Read::Missing) return refuse("there is no such file");
    if (read.state == ReplayFile::Read::Refused) return refuse(read.problem);
    if (!read.inputsPlayable) return refuse(read.problem);

    // The game's own log lines would only mix with what this prints.
    platform::Log::echoToStderr(false);
    platform::Engine engine(platform::Engine::Options{.headless = true});
    core::registerGameClips();
    scenes::registerAll(engine.scenes());
    platform::replay::ReplayPlayer player(engine, *read.run);
    if (std::string problem; !player.begin(problem)) return refuse(problem);
    player.runToEnd();
    // Null when the playback reached no end: nothing is described then, and without `verify` the
    // exit code is still 0. `difference` takes the null and puts it into words.
    const platform::replay::EndState* end = player.end();
    if (end)
        for (const std::string& line : RunReplays::describe(*read.run, *end)) out << line << '\n';
    if (!commandLine.verify) return 0;
    const std::string difference = RunReplays::difference(*read.run, end, player.firstDeparture());
    if (difference.empty()) {
        out << "verified: the replay ends exactly as the run did\n";
        return 0;
    }
    out << "departed: " << difference << '\n';
    return kDepartedExit;
}

}  // namespace app
