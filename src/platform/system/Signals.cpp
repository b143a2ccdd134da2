#include "platform/system/Signals.h"

#include <csignal>

namespace platform {
namespace {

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

struct Handled {
    int signal;
    void (*handler)(int);
    int flags;
};

// SA_RESTART: a save's write or fsync, or a wait, goes on rather than failing with EINTR.
constexpr Handled kHandled[] = {
    {SIGTERM, onQuit, SA_RESTART},
    {SIGINT, onQuit, SA_RESTART},
    {SIGHUP, onQuit, SA_RESTART},
};

}  // namespace

void Signals::install() {
    for (const Handled& h : kHandled) {
        struct sigaction now {};
        if (sigaction(h.signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = h.handler;
        action.sa_flags = h.flags;
        sigemptyset(&action.sa_mask);
        sigaction(h.signal, &action, nullptr);
    }
}

int Signals::quitSignal() { return quitReceived; }

std::string Signals::name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "signal " + std::to_string(signal);
    }
}

}  // namespace platform
