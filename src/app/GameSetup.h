#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/prefs/DataDirLock.h"

namespace platform {
class Engine;
}

namespace app {

struct CommandLine;

// What every run does before its first frame and after its last, in the window and headless alike.
// Holds the data directory's lock: declare it before the Engine, so the lock outlives the last save.
class GameSetup {
public:
    // Resolves the data directory (`dataDir` from --data-dir, else the XDG default) and takes its
    // lock, then opens the debug log, devriye.log in the state directory (with --data-dir, in the
    // data directory; where it cannot be written, the log goes to standard error), logs which
    // directory is used and reports on `err` a crash of the last run, opens the preferences store
    // in the data directory and registers the scenes. Returns one line naming the problem
    // when another game uses the directory (nothing in it is touched then) or saves cannot be kept
    // there, else the empty text. A directory that is read-only, or cannot be created for lack of
    // permission, is no problem: the game plays on it without writing anything (the store says
    // why progress is not saved) and the log goes to standard error only.
    // With --reset-options it then puts the options back to their defaults. Runs are recorded
    // from then on (RunReplays).
    std::string prepare(platform::Engine& engine, const CommandLine& commandLine, std::ostream& err);

    // Ends the run being recorded (its replay is kept as the last run), then closes the store, so
    // the last changes are saved (a failing save is retried for a moment).
    // Returns 0 when everything is on disk; otherwise says on `err` that the changes are lost and
    // returns kUnsavedExit.
    static int finish(platform::Engine& engine, std::ostream& err);
    static constexpr int kUnsavedExit = 3;
    // The settings file's name, in the config directory (or the --data-dir directory).
    static constexpr const char* kSettingsFileName = "settings";

private:
    platform::DataDirLock lock_;
};

}  // namespace app
