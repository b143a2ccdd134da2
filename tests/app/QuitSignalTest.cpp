// SIGTERM, SIGINT and SIGHUP in the middle of a burst of writes end the game through its normal
// exit, with its save; a second one while that save is still being retried ends it at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/render/gl/XvfbDisplay.h"
#include "support/GameProcess.h"
#include "support/SystemLeaks.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::filesStartingWith;
using prefs_test::readBytes;
using testing::HasSubstr;
using testsupport::GameProcess;
using testsupport::GameRun;

// Far longer than a test waits: a write, a print of it and a stretch of frames, over and over.
std::string burst() {
    std::string s = "load Sandbox\nscene\n";
    for (int i = 1; i <= 2000; ++i) s += "prefs set coin int " + std::to_string(i) + "\nprefs get coin\nframes 3000\n";
    return s;
}

// Waits until the run has printed a line of its burst.
void waitForTheBurst(const fs::path& scratch, const std::string& tag) {
    for (int i = 0; i < 5000 && readBytes(scratch / (tag + ".stdout")).find("int 1\n") == std::string::npos; ++i)
        usleep(1000);
    ASSERT_THAT(readBytes(scratch / (tag + ".stdout")), HasSubstr("int 1\n"));
}

TEST(QuitSignal, EachEndsTheRunThroughTheExitSave) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        prefs_test::TempDir dir;
        const fs::path data = dir / "data";
        GameProcess game(GameProcess::headless(data, dir.path(), burst()), dir.path());
        waitForTheBurst(dir.path(), "game");
        game.signal(sig);
        const GameRun r = game.finish();
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The save holds the last value the run wrote (the one it printed last, or the next when
        // the signal came between writing and printing it), and no temporary file is left behind.
        const int printed = std::stoi(r.out.substr(r.out.rfind("int ") + 4));
        const auto saved = platform::PrefsFile::parse(readBytes(data / "prefs"));
        ASSERT_TRUE(saved.ok()) << saved.error;
        const int coin = std::get<int>(saved.entries.at("coin"));
        EXPECT_TRUE(coin == printed || coin == printed + 1) << coin << " saved, " << printed << " printed";
        EXPECT_TRUE(filesStartingWith(data, "prefs.tmp").empty());
        EXPECT_THAT(readBytes(data / "devriye.log"), HasSubstr("quitting on SIG"));
    }
}

TEST(QuitSignal, EachEndsAWindowedGameThroughTheExitSave) {
    testsupport::XvfbDisplay display;
    if (!display.available()) GTEST_SKIP() << display.why();
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        prefs_test::TempDir dir;
        const fs::path data = dir / "data";
        GameProcess game({"--windowed", "--data-dir", data.string()}, dir.path(),
                         {testsupport::kChildIgnoresSystemLeaksEnv, "SDL_AUDIODRIVER=dummy"});
        for (int i = 0; i < 20000 && readBytes(data / "devriye.log").find("interactive after") == std::string::npos;
             ++i)
            usleep(1000);
        ASSERT_THAT(readBytes(data / "devriye.log"), HasSubstr("interactive after"));
        game.signal(sig);
        const GameRun r = game.finish();
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_THAT(readBytes(data / "devriye.log"), HasSubstr("quitting on SIG"));
        EXPECT_TRUE(filesStartingWith(data, "prefs.tmp").empty());
    }
}

TEST(QuitSignal, ASecondOneDuringTheExitSavesRetriesEndsTheGameAtOnce) {
#ifndef DEVRIYE_FAULT_SHIM
    GTEST_SKIP() << "the fault shim is not built in sanitizer builds";
#else
    prefs_test::TempDir dir;
    // Every save fails, so the exit save is retried for its full two seconds.
    const std::vector<std::string> env = {std::string("LD_PRELOAD=") + DEVRIYE_FAULT_SHIM, "DEVRIYE_FAULT_CALL=rename",
                                          "DEVRIYE_FAULT=EIO"};
    GameProcess game(GameProcess::headless(dir / "data", dir.path(), burst()), dir.path(), env);
    waitForTheBurst(dir.path(), "game");
    game.signal(SIGTERM);
    for (int i = 0; i < 2000 && readBytes(dir / "data" / "devriye.log").find("could not save") == std::string::npos;
         ++i)
        usleep(1000);
    usleep(200 * 1000);
    game.signal(SIGINT);
    const GameRun r = game.finish();
    EXPECT_EQ(r.signal, SIGINT) << "exit code " << r.exitCode << ": " << r.err;
#endif
}

}  // namespace
