#pragma once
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
// How a crash handler (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) joins: its signals become rows
// of kHandled in Signals.cpp with a handler of its own beside onQuit, and install() sets them up
// with the rest. That handler may use async-signal-safe calls only: it writes its backtrace with
// backtrace_symbols_fd to a descriptor opened before the crash, then restores the default action
// and raises the signal again, so the process still ends by it. For a stack overflow its rows
// add SA_ONSTACK to their flags, and install() gives the thread an alternate stack (sigaltstack)
// first. Nothing here needs to change for that.
class Signals {
public:
    // Installs every handler. Call once, first thing in main, before any thread starts.
    static void install();

    // The quit signal that came first, or 0 while none has. Any thread.
    static int quitSignal();

    // "SIGTERM", "SIGINT", "SIGHUP", else "signal N".
    static std::string name(int signal);
};

}  // namespace platform
