/*
 * Saves the latest recorded run to a file, and checks a saved file by playing it back and
 * comparing the outcome. The replay command resolves FILE to a path first and then hands it to
 * save or verify. Verify plays the whole recording within the one command, and prints its frame
 * count only when no difference was found.
 */
#include "app/console/ReplayCommands.h"

#include <filesystem>
#include <memory>

#include "app/RunReplays.h"
#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayPlayer.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/replay/RunTape.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::replay::ReplayFile;

// A relative name lives in the data directory, as everything else the game writes.
fs::path placed(ConsoleContext& c, std::string_view name) {
    const fs::path file{std::string(name)};
    const fs::path& dir = c.engine().prefs().directory();
    // With a data directory "data", the name "a.rep" becomes "data/a.rep". An absolute path is
    // left alone, and so is a relative one when no data directory is set.
    return file.is_relative() && !dir.empty() ? dir / file : file;
}

void save(ConsoleContext& c, const fs::path& file) {
    const std::unique_ptr<platform::replay::RunRecording> run = c.engine().tape().latest();
    if (!run) throw ConsoleError("replay save: no run has been recorded yet");
    std::string error;
    // The file is saved by directory and name apart, and a bare name has an empty parent path, so
    // "." stands in for it.
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!ReplayFile::save(dir, file.filename().string(), *run, RunReplays::labels(*run, c.engine().scenes().running()),
                          error))
        throw ConsoleError("replay save: " + error);
}

void verify(ConsoleContext& c, const fs::path& file) {
    // Asked before the file is loaded or a player made, so a replay being watched is not
    // disturbed.
    if (c.engine().watch().watching()) throw ConsoleError("replay verify: a replay is being watched; leave it first");
    const ReplayFile::Read read = ReplayFile::load(file);
    if (read.state == ReplayFile::Read::Missing) throw ConsoleError("replay verify: there is no file " + file.string());
    // A file can load and still hold inputs that cannot be played, so both conditions have to pass
    // before the run is used.
    if (read.state == ReplayFile::Read::Refused || !read.inputsPlayable)
        throw ConsoleError("replay verify: " + file.string() + ": " + read.problem);
    platform::replay::ReplayPlayer player(c.engine(), *read.run);
    std::string problem;
    if (!player.begin(problem)) throw ConsoleError("replay verify: " + problem);
    player.runToEnd();
    // An empty string means that the playback matched. The end state and first departure are read
    // from the player, so this must come after runToEnd.
    if (const std::string d = RunReplays::difference(*read.run, player.end(), player.firstDeparture()); !d.empty())
        throw ConsoleError("replay verify: " + d);
    c.print("verified " + file.filename().string() + ": " + std::to_string(player.frameCount()) + " frames");
}

}  // namespace

void registerReplayCommands(ConsoleRegistry& r) {
    r.addCommand("replay", "replay save|verify FILE", [](ConsoleContext& c, const ConsoleArgs& a) {
        a.requireCount(2);
        const fs::path file = placed(c, a.rest(1));
        if (a[0] == "save") save(c, file);
        else if (a[0] == "verify") verify(c, file);
        else a.usageError();
    });
}

}  // namespace app
