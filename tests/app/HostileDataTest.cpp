// The real game on a data directory that something else has been at: links planted at the names
// it uses, special files where the save belongs, a umask that leaves everything open, and a
// directory it may not write to. Nothing is ever followed, blocked on or written where it must
// not be, and the player is told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::readBytes;
using prefs_test::writeBytes;
using testing::HasSubstr;
using testsupport::GameProcess;
using testsupport::GameRun;

constexpr int kUnsavedExit = 3;

int coinIn(const fs::path& file) {
    const auto parsed = platform::PrefsFile::parse(readBytes(file));
    const auto it = parsed.entries.find("coin");
    return parsed.ok() && it != parsed.entries.end() ? std::get<int>(it->second) : -1;
}

GameRun play(const fs::path& data, const fs::path& scratch, const std::string& script,
             std::vector<std::string> launcher = {}, const std::string& tag = "game") {
    return GameProcess(GameProcess::headless(data, scratch, script, tag), scratch, {}, tag, std::move(launcher))
        .finish();
}

// Two saves, so there is a backup: "prefs" holds coin 2.
void seed(const fs::path& data, const fs::path& scratch, std::vector<std::string> launcher = {}) {
    const GameRun r =
        play(data, scratch, "prefs set coin int 1\nprefs flush\nprefs set coin int 2\n", launcher, "seed");
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

// The id of a process that has ended: nothing runs under it.
pid_t endedPid() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(HostileData, APlantedLinkIsNeverFollowed) {
    const std::string ended = std::to_string(endedPid());
    struct Case {
        const char* name;  // where the link is planted
        bool saved;        // a save is there first
        int exitCode;
        const char* err;  // what standard error says, in part; "" for nothing at all
        bool linkStays;   // else it was removed (never followed)
    };
    const std::string links = "it is a symbolic link, which the game does not follow";
    // clang-format off
    const Case cases[] = {
        {"lock", true, 0, "", true},
        {"prefs", true, kUnsavedExit, "prefs cannot be read (it is a symbolic link", true},
        {"prefs.bak", false, kUnsavedExit, "prefs.bak cannot be read (it is a symbolic link", true},
        {"prefs.bak", true, 0, "", false},  // a good "prefs" is read; the save replaces the link
        {"prefs.tmp.ENDED", true, 0, "", false},
        {"prefs.bak.tmp.ENDED", true, 0, "", false},
        {"prefs.tmp.OWN", true, 0, "", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.saved ? " beside a save" : ""));
        prefs_test::TempDir dir;
        const fs::path data = dir / "data";
        if (c.saved) seed(data, dir.path());
        fs::create_directories(data);
        writeBytes(dir / "target", "secret");
        std::string name = c.name;
        std::vector<std::string> launcher;
        if (name.ends_with(".ENDED")) {
            name.replace(name.size() - 5, 5, ended);
        } else if (name.ends_with(".OWN")) {
            // The shell plants it under its own id, which the game keeps.
            launcher = {"/bin/sh", "-c", "ln -s \"$TARGET\" \"$DATA/prefs.tmp.$$\" && exec \"$0\" \"$@\""};
            ::setenv("TARGET", (dir / "target").c_str(), 1);
            ::setenv("DATA", data.c_str(), 1);
        }
        if (launcher.empty()) {
            fs::remove(data / name);
            fs::create_symlink(dir / "target", data / name);
        }

        const GameRun r = play(data, dir.path(), "prefs set coin int 5\n", launcher);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        if (*c.err) {
            EXPECT_THAT(r.err, HasSubstr(c.err));
        } else {
            EXPECT_EQ(r.err, "");
        }
        EXPECT_EQ(readBytes(dir / "target"), "secret");
        if (name != "prefs") {
            EXPECT_FALSE(fs::is_symlink(data / "prefs"));
        }
        if (c.exitCode == 0) {
            EXPECT_EQ(coinIn(data / "prefs"), 5);
        }
        if (!launcher.empty()) {
            EXPECT_TRUE(prefs_test::filesStartingWith(data, "prefs.tmp").empty());
        } else {
            EXPECT_EQ(fs::is_symlink(data / name), c.linkStays);
        }
    }
    ::unsetenv("TARGET");
    ::unsetenv("DATA");
}

TEST(HostileData, UnderUmask000EverythingTheGameMakesIsThePlayersAlone) {
    prefs_test::TempDir dir;
    const fs::path data = dir / "home" / "devriye";
    const std::vector<std::string> umask0 = {"/bin/sh", "-c", "umask 000 && exec \"$0\" \"$@\""};
    seed(data, dir.path(), umask0);
    ASSERT_EQ(play(data, dir.path(), "prefs set coin int 3\n", umask0).exitCode, 0);  // a second log
    EXPECT_EQ(modeOf(dir / "home"), 0700u);
    EXPECT_EQ(modeOf(data), 0700u);
    for (const char* file : {"prefs", "prefs.bak", "lock", "devriye.log", "devriye.log.1"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(modeOf(data / file), 0600u);
    }
}

TEST(HostileData, ASaveThatIsNoRegularFileIsLeftAloneAndNeverBlocks) {
    struct Case {
        const char* what;
        void (*plant)(const fs::path& data);
        const char* err;
    };
    // clang-format off
    const Case cases[] = {
        {"a FIFO as prefs", [](const fs::path& d) { ::mkfifo((d / "prefs").c_str(), 0600); },
         "prefs cannot be read (it is not a regular file)"},
        {"a FIFO as prefs.bak and no prefs", [](const fs::path& d) { ::mkfifo((d / "prefs.bak").c_str(), 0600); },
         "prefs.bak cannot be read (it is not a regular file)"},
        {"prefs a link to /dev/zero", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "prefs"); },
         "prefs cannot be read (it is a symbolic link, which the game does not follow)"},
        {"prefs past 64 MiB",
         [](const fs::path& d) { writeBytes(d / "prefs", "x"); ::truncate((d / "prefs").c_str(), (off_t{64} << 20) + 1); },
         "prefs cannot be read (it is larger than 64 MiB)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs_test::TempDir dir;
        const fs::path data = dir / "data";
        fs::create_directories(data);
        c.plant(data);
        const auto before = fs::symlink_status(data / "prefs").type();
        const GameRun r = play(data, dir.path(), "prefs get coin\n");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "unset\n");
        EXPECT_THAT(r.err, HasSubstr("devriye: Progress cannot be saved: " + data.string() + "/" + c.err));
        EXPECT_EQ(fs::symlink_status(data / "prefs").type(), before);
    }
}

// As root every directory is writable: the game then runs as nobody, who may not write there.
std::vector<std::string> asAPlayer(const fs::path& scratch) {
    if (::geteuid() != 0) return {};
    if (::access("/usr/bin/setpriv", X_OK) != 0) return {"none"};
    ::chown(scratch.c_str(), 65534, 65534);
    return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

TEST(HostileData, ADirectoryTheGameMayNotWriteIsPlayedOnAndLeftAsItWas) {
    prefs_test::TempDir dir;
    const std::vector<std::string> player = asAPlayer(dir.path());
    if (player == std::vector<std::string>{"none"}) GTEST_SKIP() << "root without setpriv cannot drop its rights";
    const fs::path data = dir / "data";
    seed(data, dir.path(), player);
    const std::string prefs = readBytes(data / "prefs");
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        fs::path data;
        const char* script;
        int exitCode;
        std::string out, why;
    };
    // clang-format off
    const Case cases[] = {
        {data, "prefs get coin\n", 0, "int 2\n", "the data directory " + data.string() + " is read-only (Permission denied)"},
        {data, "prefs set coin int 9\n", kUnsavedExit, "", "the data directory " + data.string() + " is read-only"},
        {data / "devriye", "prefs get coin\n", 0, "unset\n",
         data.string() + " is read-only, so the data directory " + (data / "devriye").string() + " cannot be created"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.string() + ": " + c.script);
        const GameRun r = play(c.data, dir.path(), c.script, player);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_THAT(r.err, HasSubstr("devriye: Progress cannot be saved: " + c.why));
        EXPECT_THAT(r.err, HasSubstr("; start the game with --data-dir DIR to save in a directory you can write to\n"));
        EXPECT_THAT(r.err, HasSubstr("data directory: " + c.data.string() + "\n"));  // the log, on standard error
    }
    EXPECT_EQ(readBytes(data / "prefs"), prefs);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"devriye.log", "lock", "prefs", "prefs.bak", "settings"}));

    // A lock file that cannot be written, in a directory that can, still locks: the game saves.
    fs::permissions(data, fs::perms::owner_all);
    fs::permissions(data / "lock", fs::perms::owner_read);
    const GameRun r = play(data, dir.path(), "prefs set coin int 9\n", player);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(coinIn(data / "prefs"), 9);
}

}  // namespace
