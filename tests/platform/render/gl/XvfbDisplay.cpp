#include "XvfbDisplay.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/SystemLeaks.h"

namespace testsupport {

XvfbDisplay::XvfbDisplay() {
    // The window must open on this X display, whatever driver the caller's environment names.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
        available_ = true;
        return;
    }
    const char* xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) {
        why_ = "no DISPLAY and no Xvfb (install xvfb)";
        return;
    }
    // Xvfb picks a free display itself and writes its number to the pipe, so tests running at
    // once never race for one.
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "cannot start Xvfb";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        // Its own output must not hold the test's pipes open.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        // -noreset: by default Xvfb resets when its last client leaves, and a window opened during
        // the reset fails ("x11 not available"), as a test's second window often did.
        execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 5000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        why_ = "Xvfb did not start";
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    available_ = true;
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
}

XvfbDisplay* DrawingTest::display_ = nullptr;

void DrawingTest::SetUp() {
    if (!display_->available()) GTEST_SKIP() << display_->why();
    ignoreSystemLeaksAtExit();
}

}  // namespace testsupport
