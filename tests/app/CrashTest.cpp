// A crash signal sent to a running game: one line on standard error naming the signal and the
// log, the raw backtrace in the log, the process ended by that signal; the next start names the
// frames (or says how to), says once that the last run crashed, and loads what was saved before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/system/Signals.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::readBytes;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testsupport::GameProcess;
using testsupport::GameRun;

// No core file is left in the test's directory, whatever the limit it runs under.
const std::vector<std::string> kNoCore = {"/bin/sh", "-c", "ulimit -c 0 && exec \"$0\" \"$@\""};

// A save on disk, then frames for far longer than a test waits.
std::string savedThenPlaying() {
    std::string s = "load Sandbox\nprefs set coin int 7\nprefs flush\nprefs get coin\n";
    for (int i = 0; i < 5000; ++i) s += "frames 3000\n";
    return s;
}

GameRun crash(const fs::path& data, const fs::path& scratch, int signal) {
    GameProcess game(GameProcess::headless(data, scratch, savedThenPlaying(), "crash"), scratch, {}, "crash", kNoCore);
    for (int i = 0; i < 20000 && readBytes(scratch / "crash.stdout") != "int 7\n"; ++i) usleep(1000);
    EXPECT_EQ(readBytes(scratch / "crash.stdout"), "int 7\n");
    game.signal(signal);
    return game.finish();
}

GameRun start(const fs::path& data, const fs::path& scratch, std::vector<std::string> env = {}) {
    return GameProcess(GameProcess::headless(data, scratch, "prefs get coin\n", "next"), scratch, std::move(env),
                       "next")
        .finish();
}

TEST(Crash, EachCrashSignalLeavesItsBacktraceInTheLogAndEndsTheGameByIt) {
#ifdef DEVRIYE_SANITIZED
    GTEST_SKIP() << "the sanitizers report crashes themselves in their builds";
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
        const std::string name = platform::Signals::name(signal);
        SCOPED_TRACE(name);
        prefs_test::TempDir dir;
        const fs::path data = dir / "data";
        const GameRun r = crash(data, dir.path(), signal);
        EXPECT_EQ(r.signal, signal) << "exit code " << r.exitCode;
        EXPECT_EQ(r.err,
                  "devriye: crashed on " + name + "; its backtrace is in " + (data / "devriye.log").string() + "\n");
        const std::string log = readBytes(data / "devriye.log");
        EXPECT_THAT(log, HasSubstr("\ncrashed on " + name + " in " + fs::canonical(DEVRIYE_BINARY).string() + "\n"));
        EXPECT_THAT(log, ContainsRegex("/devriye\\(\\+0x[0-9a-f]+\\) ?\\[0x[0-9a-f]+\\]\n"));
        EXPECT_THAT(log, EndsWith("\nend of the crash's backtrace\n"));
    }
#endif
}

TEST(Crash, TheNextStartReportsItOnceAndLoadsTheSaveFromBefore) {
#ifdef DEVRIYE_SANITIZED
    GTEST_SKIP() << "the sanitizers report crashes themselves in their builds";
#else
    prefs_test::TempDir dir;
    const fs::path data = dir / "data";
    const std::string log = (data / "devriye.log").string();
    const std::string reported = "devriye: the last run crashed on SIGSEGV; its backtrace is in " + log + "\n";

    // Without addr2line the log gives the command that names the frames.
    ASSERT_EQ(crash(data, dir.path(), SIGSEGV).signal, SIGSEGV);
    GameRun next = start(data, dir.path(), {"PATH=" + (dir / "no-programs").string()});
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.out, "int 7\n");
    EXPECT_EQ(next.err, reported);
    EXPECT_THAT(readBytes(data / "devriye.log"),
                HasSubstr("the last run crashed on SIGSEGV; its backtrace, innermost frame first:\n"));
    EXPECT_THAT(readBytes(data / "devriye.log"),
                HasSubstr("  addr2line -C -f -i -p -a -e " + fs::canonical(DEVRIYE_BINARY).string() + " 0x"));

    // Reported once: the run after that one starts as usual.
    next = start(data, dir.path());
    EXPECT_EQ(next.err, "");
    EXPECT_THAT(readBytes(data / "devriye.log"), Not(HasSubstr("crashed")));

    if (::access("/usr/bin/addr2line", X_OK) != 0) GTEST_SKIP() << "addr2line (binutils) is not installed";
    ASSERT_EQ(crash(data, dir.path(), SIGSEGV).signal, SIGSEGV);
    next = start(data, dir.path());
    EXPECT_EQ(next.out, "int 7\n");
    EXPECT_EQ(next.err, reported);
    // Frames of the game's own code, named with their source lines.
    EXPECT_THAT(readBytes(data / "devriye.log"),
                ContainsRegex("\\) ?\\[0x[0-9a-f]+\\] in [^\n]* at [^\n]*\\.cpp:[0-9]+"));
#endif
}

}  // namespace
