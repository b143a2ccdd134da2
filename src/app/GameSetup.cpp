#include "app/GameSetup.h"

#include <ostream>

#include "app/CommandLine.h"
#include "app/RunReplays.h"
#include "core/GameClips.h"
#include "core/OptionKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/replay/RunTape.h"
#include "platform/system/CrashReport.h"
#include "platform/system/Log.h"
#include "platform/system/SettingsFile.h"
#include "platform/system/Signals.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

// The settings go to a file people may edit: in the config directory, or beside the saves when
// --data-dir names where everything goes.
void keepSettingsApart(platform::PrefsStore& prefs, const CommandLine& commandLine, const std::filesystem::path& dir) {
    const std::filesystem::path file = commandLine.dataDir
                                           ? dir / GameSetup::kSettingsFileName
                                           : platform::SettingsFile::playerFile(GameSetup::kSettingsFileName);
    if (file.empty()) return;
    platform::SettingsKeys keys;
    for (const std::string_view prefix : core::options::kSettingsPrefixes) keys.prefixes.emplace_back(prefix);
    prefs.keepSettingsIn(file, std::move(keys));
}

// Opens this run's log file (none: the empty path) and writes the run's first line. Without a
// file the log goes to standard error. With one, crashes append their backtrace to it, and the
// last run's crash is reported.
void openLog(const std::filesystem::path& file, const std::filesystem::path& dataDir, std::ostream& err) {
    const bool opened = !file.empty() && platform::Log::openFile(file);
    platform::Log::echoToStderr(!opened);
    platform::Log::write(std::string("Devriye ") + DEVRIYE_VERSION + ", data directory: " + dataDir.string());
    if (!opened) {
        if (!file.empty())
            platform::Log::write("cannot write the log file " + file.string() + ": the log goes to standard error");
        return;
    }
    platform::Signals::reportCrashesTo(file);
    std::filesystem::path previous = file;
    previous += ".1";
    platform::CrashReport::reportLastRun(previous, file, err);
}

}  // namespace

std::string GameSetup::prepare(platform::Engine& engine, const CommandLine& commandLine, std::ostream& err) {
    std::optional<std::filesystem::path> override;
    if (commandLine.dataDir) override = *commandLine.dataDir;
    const std::filesystem::path dir = platform::DataDir::resolve(override);
    // First of all: a second game must leave the directory exactly as it found it, log included.
    platform::DataDirLock::Result lock = lock_.acquire(dir);
    if (!lock.problem.empty()) return lock.problem;
    // Where nothing may be written, the log has standard error alone.
    openLog(lock.readOnly.empty() ? platform::DataDir::resolveState(override) / "devriye.log" : std::filesystem::path(),
            dir, err);
    keepSettingsApart(engine.prefs(), commandLine, dir);
    if (!lock.readOnly.empty()) engine.prefs().openReadOnly(dir, std::move(lock.readOnly));
    else if (!engine.prefs().open(dir)) return "cannot keep saves in '" + dir.string() + "'";
    if (commandLine.resetOptions) {
        core::options::resetAll(engine.prefs());
        platform::Log::write("options reset to their defaults");
    }
    core::options::applyUiScale(engine.prefs(), engine.system());
    // Headless runs need the clip lengths too, so a one-shot sound stops playing when it ends.
    core::registerGameClips();
    scenes::registerAll(engine.scenes());
    if (commandLine.headless) scenes::registerSandbox(engine.scenes());
    RunReplays::attach(engine);
    return {};
}

int GameSetup::finish(platform::Engine& engine, std::ostream& err) {
    if (const int signal = platform::Signals::quitSignal())
        platform::Log::write("quitting on " + platform::Signals::name(signal) + ", after the exit save");
    engine.watch().stop();   // the player's own store comes back from under a watched replay
    engine.tape().endRun();  // a run the game quits in is the last run
    platform::PrefsStore& prefs = engine.prefs();
    if (prefs.close()) return 0;
    err << "devriye: progress could not be saved (" << prefs.saveProblem()
        << "); the changes since the last good save are lost\n";
    return kUnsavedExit;
}

}  // namespace app
