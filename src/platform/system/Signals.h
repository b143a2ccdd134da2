#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The process's signal handlers, all set up in one place.
//
// SIGTERM, SIGINT and SIGHUP ask the game to quit. The first one is only noted (quitSignal()):
// the game then leaves through its normal exit, with its exit save, so a desktop logout or a
// `kill` loses nothing. Any second one of them means nobody will wait for that save: it ends the
// process at once, by that signal. A signal that was ignored when the game started (nohup, the
// SIGINT of a background job) stays ignored.
//
// A crash (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) prints one line on standard error naming
// the signal and the log, appends the raw backtrace (module and offset, one frame a line, between
// CrashReport's markers) to the log, or to standard error while there is no log file, and then
// ends the process by that same signal, so its exit status says what happened. The handler runs
// on an alternate stack, so a stack overflow of the main thread is caught too; it uses
// async-signal-safe calls only, on a descriptor and a message prepared before any crash. In the
// sanitizer builds the sanitizers report crashes themselves, and these handlers are not installed.
class Signals {
public:
    // Installs every handler. Call once, first thing in main, before any thread starts.
    static void install();

    // Crashes from now on append their backtrace to `log` (opened here, and named in the line on
    // standard error); the empty path puts it on standard error. Call from the main thread at
    // start-up, when the log file opens.
    static void reportCrashesTo(const std::filesystem::path& log);

    // The quit signal that came first, or 0 while none has. Any thread.
    static int quitSignal();

    // "SIGTERM", "SIGSEGV" and so on for the signals handled here, else "signal N".
    static std::string name(int signal);
};

}  // namespace platform
