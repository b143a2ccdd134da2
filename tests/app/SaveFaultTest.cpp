// Saves of the real game on a disk that fails: every step of a save × full, broken and read-only
// disks and a short write, through a preloaded shim. Whatever fails, the previous save still loads
// bit for bit or the new one is whole, and the player is told. Also: a save file that cannot be
// read, a save that fails only for a moment at exit, and two games on one data directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::filesStartingWith;
using prefs_test::readBytes;
using testing::HasSubstr;
using testsupport::GameProcess;
using testsupport::GameRun;

constexpr int kUnsavedExit = 3;

// A data directory with two good saves (so there is a backup), coin 100 the newer one.
fs::path seeded(const fs::path& scratch) {
    const fs::path data = scratch / "data";
    const GameRun first =
        GameProcess::run(GameProcess::headless(data, scratch,
                                               "prefs set coin int 99\nprefs set name text 34 ABC 12\nprefs flush\n"
                                               "prefs set coin int 100\n",
                                               "seed"),
                         scratch);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    return data;
}

int coinIn(const std::string& bytes) {
    const auto parsed = platform::PrefsFile::parse(bytes);
    const auto it = parsed.entries.find("coin");
    return parsed.ok() && it != parsed.entries.end() ? std::get<int>(it->second) : -1;
}

// The runs that preload the fault shim; sanitizer builds have no shim and skip them.
class SaveFault : public testing::Test {
protected:
    void SetUp() override {
#ifndef DEVRIYE_FAULT_SHIM
        GTEST_SKIP() << "the fault shim is not built in sanitizer builds";
#endif
    }

    static std::vector<std::string> shim(const std::string& call, const std::string& fault, const fs::path& count,
                                         int times = -1) {
        std::vector<std::string> env = {
#ifdef DEVRIYE_FAULT_SHIM
            std::string("LD_PRELOAD=") + DEVRIYE_FAULT_SHIM,
#endif
            "DEVRIYE_FAULT_CALL=" + call, "DEVRIYE_FAULT=" + fault, "DEVRIYE_FAULT_COUNT_FILE=" + count.string()};
        if (times >= 0) env.push_back("DEVRIYE_FAULT_TIMES=" + std::to_string(times));
        return env;
    }

    prefs_test::TempDir dir;
};

struct FaultCase {
    std::string call, fault;
};

std::vector<FaultCase> everyFault() {
    std::vector<FaultCase> cases;
    for (const char* call : {"open", "write", "fdatasync", "rename", "fsyncdir"})
        for (const char* fault : {"ENOSPC", "EIO", "EROFS", "short"})
            if (std::string(fault) != "short" || std::string(call) == "write") cases.push_back({call, fault});
    return cases;
}

// One faulted run in its own directory: what it printed, and what the directory holds after it.
struct FaultOutcome {
    FaultCase c;
    GameRun run;
    std::string before, after, backup, log;
    std::size_t faults = 0;
    std::vector<std::string> temps;
};

FaultOutcome runFaulted(const fs::path& scratch, const FaultCase& c, const std::vector<std::string>& env) {
    FaultOutcome o{c, {}, {}, {}, {}, {}, 0, {}};
    const fs::path data = scratch / "data";
    o.before = readBytes(data / "prefs");
    o.run = GameProcess::run(
        GameProcess::headless(data, scratch, "prefs set coin int 777\nprefs flush\nprefs get coin\n", "faulted"),
        scratch, env);
    o.after = readBytes(data / "prefs");
    o.backup = readBytes(data / "prefs.bak");
    o.log = readBytes(data / "devriye.log");
    o.faults = readBytes(scratch / "faults").size();
    o.temps = filesStartingWith(data, "prefs.tmp");
    for (std::string& t : filesStartingWith(data, "prefs.bak.tmp")) o.temps.push_back(std::move(t));
    return o;
}

TEST_F(SaveFault, EveryFailingStepKeepsASaveWholeAndTellsThePlayer) {
    const std::vector<FaultCase> cases = everyFault();
    std::vector<std::future<FaultOutcome>> runs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path scratch = dir.path() / std::to_string(i);
        fs::create_directories(scratch);
        seeded(scratch);
        // Each failing run spends its two seconds of retries at exit; they run side by side.
        runs.push_back(std::async(std::launch::async, runFaulted, scratch, cases[i],
                                  shim(cases[i].call, cases[i].fault, scratch / "faults")));
    }
    int keptPrevious = 0;
    for (auto& future : runs) {
        const FaultOutcome o = future.get();
        SCOPED_TRACE(o.c.call + " x " + o.c.fault);
        EXPECT_GT(o.faults, 0u) << "the fault never fired";
        // The previous save loads bit for bit, or the new one is whole.
        const bool previous = o.after == o.before;
        keptPrevious += previous;
        EXPECT_TRUE(previous || coinIn(o.after) == 777) << "prefs now: " << o.after;
        EXPECT_EQ(coinIn(o.before), 100);
        EXPECT_GE(coinIn(o.backup), 99) << "the backup is damaged";
        EXPECT_TRUE(o.temps.empty()) << o.temps.front();
        // The game went on in memory, told the player while playing and at exit, and said so in
        // its exit code and its log.
        EXPECT_EQ(o.run.out, "int 777\n");
        EXPECT_THAT(o.run.err, HasSubstr("devriye: Progress cannot be saved: "));
        EXPECT_THAT(o.run.err, HasSubstr("devriye: progress could not be saved ("));
        EXPECT_EQ(o.run.exitCode, kUnsavedExit);
        EXPECT_THAT(o.log, HasSubstr("prefs: could not save the preferences ("));
        EXPECT_THAT(o.log, HasSubstr("prefs: gave up saving at exit after 2 s"));
    }
    std::printf("[   info   ] %zu fault cases: %d kept the previous save bit for bit, %zu left the new one whole\n",
                cases.size(), keptPrevious, cases.size() - static_cast<std::size_t>(keptPrevious));
}

TEST_F(SaveFault, ASaveThatFailsAMomentAtExitIsRetriedAndLands) {
    const fs::path data = seeded(dir.path());
    // Saving fails a few times (well under the two seconds of retries at exit), then works.
    const GameRun r = GameProcess::run(GameProcess::headless(data, dir.path(), "prefs set coin int 555\n", "exit"),
                                       dir.path(), shim("rename", "EIO", dir / "faults", 4));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readBytes(dir / "faults").size(), 4u);
    EXPECT_EQ(coinIn(readBytes(data / "prefs")), 555);
    EXPECT_THAT(readBytes(data / "devriye.log"), Not(HasSubstr("gave up")));
}

TEST_F(SaveFault, AnUnreadableSaveIsLeftAloneAndNothingIsSaved) {
    for (const char* fault : {"EACCES", "EIO", "EMFILE"}) {
        SCOPED_TRACE(fault);
        const fs::path scratch = dir.path() / fault;
        fs::create_directories(scratch);
        const fs::path data = seeded(scratch);
        const std::string main = readBytes(data / "prefs"), backup = readBytes(data / "prefs.bak");
        const GameRun r = GameProcess::run(
            GameProcess::headless(data, scratch, "prefs get coin\nprefs set coin int 5\nprefs flush\n", "unreadable"),
            scratch, shim("read", fault, scratch / "faults"));
        // The backup was read instead; neither file changed and nothing was moved aside.
        EXPECT_EQ(r.out, "int 99\n");
        EXPECT_THAT(r.err,
                    HasSubstr("devriye: Progress cannot be saved: " + (data / "prefs").string() + " cannot be read ("));
        EXPECT_EQ(r.exitCode, kUnsavedExit);
        EXPECT_EQ(readBytes(data / "prefs"), main);
        EXPECT_EQ(readBytes(data / "prefs.bak"), backup);
        EXPECT_TRUE(filesStartingWith(data, "prefs.damaged").empty());
        EXPECT_THAT(readBytes(data / "devriye.log"),
                    HasSubstr("both files are left as they are and nothing is saved until the game is restarted"));
    }
}

TEST(SaveLock, ASecondGameOnTheSameDirectoryTouchesNothingAndSaysWhy) {
    prefs_test::TempDir dir;
    const fs::path data = seeded(dir.path());
    // The first game holds the directory while it runs a long script.
    std::string longScript = "prefs set coin int 1\n";
    for (int i = 0; i < 150; ++i) longScript += "prefs set coin int " + std::to_string(i) + "\nframes 2\nprefs flush\n";
    GameProcess first(GameProcess::headless(data, dir.path(), longScript, "first"), dir.path(), {}, "first");
    // Wait until it has the lock (its pid is in the lock file).
    for (int i = 0; i < 2000 && readBytes(data / "lock") != std::to_string(first.pid()) + "\n"; ++i) usleep(1000);
    ASSERT_EQ(readBytes(data / "lock"), std::to_string(first.pid()) + "\n");
    // It starts its own log just after taking the lock, keeping the seeding run's as .1.
    for (int i = 0; i < 2000 && (!fs::exists(data / "devriye.log.1") || readBytes(data / "devriye.log").empty()); ++i)
        usleep(1000);
    const std::string log = readBytes(data / "devriye.log");
    ASSERT_FALSE(log.empty());

    const GameRun second =
        GameProcess::run(GameProcess::headless(data, dir.path(), "prefs set coin int 777\n", "second"), dir.path());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "devriye: the data directory " + data.string() +
                              " is in use by another running game (process " + std::to_string(first.pid()) +
                              "); close it first, or use --data-dir for another directory\n");
    const GameRun done = first.finish();
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_EQ(coinIn(readBytes(data / "prefs")), 149) << "the second game's write reached the disk";
    EXPECT_EQ(readBytes(data / "devriye.log").substr(0, log.size()), log);
}

}  // namespace
