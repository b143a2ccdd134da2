// A launched browser inherits none of the game's descriptors and never stays a zombie.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/system/Log.h"
#include "platform/system/System.h"

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open that lists the descriptors it was given and ends at once.
TEST(LaunchedBrowser, GetsOnlyTheStandardDescriptorsAndIsReaped) {
    prefs_test::TempDir dir;
    const fs::path fds = dir / "fds";
    {
        std::ofstream fake(dir / "xdg-open");
        fake << "#!/bin/sh\nls -l /proc/$$/fd > '" << fds.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (dir.path().string() + ":" + savedPath).c_str(), 1);
    // An open descriptor without close-on-exec, as a library might leave one.
    const int leaky = ::open((dir / "leaky").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(leaky, 0);

    platform::System system(false);
    system.openLink("https://example.org/");
    setenv("PATH", savedPath.c_str(), 1);

    // Once it has ended, a reap (the engine runs one each frame) collects it: no child is left.
    bool gone = false;
    for (int i = 0; i < 1000 && !gone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        system.reapChildren();
        gone = ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
    }
    ::close(leaky);
    EXPECT_TRUE(gone) << "the opener was left a zombie";
    const std::string listed = prefs_test::readBytes(fds);
    EXPECT_NE(listed, "");
    EXPECT_EQ(listed.find("leaky"), std::string::npos) << listed;
}

TEST(LaunchedBrowser, TheLogFileIsCloseOnExec) {
    prefs_test::TempDir dir;
    const fs::path log = dir / "devriye.log";
    ASSERT_TRUE(platform::Log::openFile(log));
    bool found = false;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec) != log) continue;
        found = true;
        const int fd = std::stoi(e.path().filename().string());
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    }
    EXPECT_TRUE(found);
}

}  // namespace
