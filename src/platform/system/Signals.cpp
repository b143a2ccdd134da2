#include "platform/system/Signals.h"

#include <csignal>
#include <cstring>
#include <string_view>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/system/CrashReport.h"
#include "platform/system/PrivateFiles.h"

namespace platform {
namespace {

struct Named {
    int signal;
    const char* name;
};
// clang-format off
constexpr Named kNames[] = {
    {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"},   {SIGSEGV, "SIGSEGV"},
    {SIGBUS, "SIGBUS"},   {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"},   {SIGABRT, "SIGABRT"},
};
// clang-format on

const char* nameOf(int signal) {
    for (const Named& n : kNames)
        if (n.signal == signal) return n.name;
    return nullptr;
}

volatile std::sig_atomic_t quitReceived = 0;

void onQuit(int signal) {
    if (quitReceived == 0) {
        quitReceived = signal;
        return;
    }
    // Blocked until this handler returns, then it ends the process with the default action.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Everything the crash handler uses, ready before any crash: it may not allocate or open.
struct CrashTarget {
    int fd = STDERR_FILENO;
    char log[4096] = {};      // empty while the backtrace goes to standard error
    char program[4096] = {};  // this executable's absolute path: the backtrace names it as started
};
CrashTarget crashTarget;

void put(int fd, std::string_view text) { (void)!::write(fd, text.data(), text.size()); }

void onCrash(int signal) {
    const char* name = nameOf(signal);
    put(STDERR_FILENO, "devriye: crashed on ");
    put(STDERR_FILENO, name);
    if (crashTarget.log[0] != '\0') {
        put(STDERR_FILENO, "; its backtrace is in ");
        put(STDERR_FILENO, crashTarget.log);
        put(STDERR_FILENO, "\n");
    } else {
        put(STDERR_FILENO, "; its backtrace follows\n");
    }
    put(crashTarget.fd, CrashReport::kBegin);
    put(crashTarget.fd, name);
    put(crashTarget.fd, CrashReport::kProgram);
    put(crashTarget.fd, crashTarget.program);
    put(crashTarget.fd, "\n");
    void* frames[CrashReport::kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, static_cast<int>(CrashReport::kMaxFrames)), crashTarget.fd);
    put(crashTarget.fd, CrashReport::kEnd);
    put(crashTarget.fd, "\n");
    // SA_RESETHAND gave the signal its default action back on entry; raised again, it is blocked
    // until this handler returns and then ends the process, as the crash itself would have.
    std::raise(signal);
}

struct Handled {
    int signal;
    void (*handler)(int);
    int flags;
};

// SA_RESTART: a save's write or fsync, or a wait, goes on rather than failing with EINTR.
// SA_ONSTACK: an overflowed stack has no room left for the handler. SA_RESETHAND: a fault inside
// the crash handler ends the process rather than entering it again.
constexpr int kCrashFlags = SA_ONSTACK | SA_RESETHAND;
// clang-format off
constexpr Handled kHandled[] = {
    {SIGTERM, onQuit, SA_RESTART},
    {SIGINT, onQuit, SA_RESTART},
    {SIGHUP, onQuit, SA_RESTART},
    {SIGSEGV, onCrash, kCrashFlags},
    {SIGBUS, onCrash, kCrashFlags},
    {SIGILL, onCrash, kCrashFlags},
    {SIGFPE, onCrash, kCrashFlags},
    {SIGABRT, onCrash, kCrashFlags},
};
// clang-format on

// The sanitizers catch crashes, on their own alternate stack, to report them in their words.
#ifdef DEVRIYE_SANITIZED
constexpr bool kCatchCrashes = false;
#else
constexpr bool kCatchCrashes = true;
#endif

void prepareForCrashes() {
    alignas(16) static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    const ssize_t n = ::readlink("/proc/self/exe", crashTarget.program, sizeof crashTarget.program - 1);
    crashTarget.program[n > 0 ? n : 0] = '\0';
    // The first call loads the unwinder; a crash handler must not be the one to load it.
    void* frame = nullptr;
    backtrace(&frame, 1);
}

}  // namespace

void Signals::install() {
    if (kCatchCrashes) prepareForCrashes();
    for (const Handled& h : kHandled) {
        if (h.handler == onCrash && !kCatchCrashes) continue;
        struct sigaction now {};
        if (sigaction(h.signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = h.handler;
        action.sa_flags = h.flags;
        sigemptyset(&action.sa_mask);
        sigaction(h.signal, &action, nullptr);
    }
}

void Signals::reportCrashesTo(const std::filesystem::path& log) {
    const std::string text = log.string();
    const bool fits = !log.empty() && text.size() < sizeof crashTarget.log;
    const int fd = fits ? PrivateFiles::open(log, O_WRONLY | O_APPEND) : -1;
    const int previous = crashTarget.fd;
    // Standard error first, so a crash in between never writes through a closed descriptor.
    crashTarget.fd = STDERR_FILENO;
    crashTarget.log[0] = '\0';
    if (previous != STDERR_FILENO) ::close(previous);
    if (fd < 0) return;
    std::memcpy(crashTarget.log, text.c_str(), text.size() + 1);
    crashTarget.fd = fd;
}

int Signals::quitSignal() { return quitReceived; }

std::string Signals::name(int signal) {
    if (const char* n = nameOf(signal)) return n;
    return "signal " + std::to_string(signal);
}

}  // namespace platform
