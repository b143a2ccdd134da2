// A damaged preferences file is found at start-up, kept aside and replaced by its backup, with
// one clear log line; nothing is ever silently lost.
#include <gtest/gtest.h>

#include <functional>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefsStore;
using prefs_test::filesStartingWith;
using prefs_test::readBytes;
using prefs_test::takePrefsLog;
using prefs_test::TempDir;
using prefs_test::writeBytes;

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Two saves: "prefs" holds coin 2 and its backup coin 1.
void saveTwice(const fs::path& dir) {
    PrefsStore prefs(dir);
    prefs.writeInt("coin", 1);
    prefs.writeText("tutorialTextKeyName", "34 ABC 12");
    prefs.flush();
    // Only the coin changes between the saves. The text is in both files, so a store loaded from
    // the backup is told apart by coin 1 alone.
    prefs.writeInt("coin", 2);
    prefs.flush();
}

// One way to spoil a saved file, with the words the log must use for it.
struct Damage {
    const char* what;
    // Gets the whole file's bytes and returns the damaged ones. Only a file that still ends in its
    // checksum line is reported as a mismatch; one that lost that line, or has text after it,
    // counts as cut short, and an empty file has a reason of its own.
    std::function<std::string(std::string)> apply;
    const char* reason;  // as the log line gives it
};

// clang-format off
const Damage kDamages[] = {
    {"one flipped bit", [](std::string s) { s[s.size() / 2] ^= 0x04; return s; }, "checksum mismatch"},
    {"cut in half", [](std::string s) { return s.substr(0, s.size() / 2); }, "cut short"},
    {"cut before the checksum line",
     [](std::string s) { return s.substr(0, s.rfind('\n', s.size() - 2) + 1); }, "cut short"},
    {"empty", [](std::string) { return std::string(); }, "the file is empty"},
    {"zeros, as after a power cut", [](std::string s) { return std::string(s.size(), '\0'); }, "cut short"},
    {"garbage after the checksum", [](std::string s) { return s + "int\tcoin\t99\n"; }, "cut short"},
};
// clang-format on

TEST(PrefsDamage, ADamagedFileIsKeptAsideAndTheBackupLoaded) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        TempDir dir;
        saveTwice(dir.path());
        // Only the main file is spoiled; the backup with coin 1 stays whole for the recovery to
        // find.
        const std::string damaged = d.apply(readBytes(dir / "prefs"));
        writeBytes(dir / "prefs", damaged);
        // Taking the log also empties it, so the single line expected below can only come from the
        // next opening.
        takePrefsLog();

        {
            PrefsStore prefs(dir.path());
            // Recovery goes back one save: coin 2 was only in the damaged file.
            EXPECT_EQ(prefs.readInt("coin"), 1);
            EXPECT_EQ(prefs.readText("tutorialTextKeyName"), "34 ABC 12");

            const auto log = takePrefsLog();
            ASSERT_EQ(log.size(), 1u);
            const auto kept = filesStartingWith(dir.path(), "prefs.damaged-");
            ASSERT_EQ(kept.size(), 1u);
            // The bytes kept aside are exactly the damaged ones, so whatever is still readable in
            // them can be rescued by hand.
            EXPECT_EQ(readBytes(dir.path() / kept[0]), damaged);
            EXPECT_TRUE(contains(log[0], (dir / "prefs").string() + " was damaged (")) << log[0];
            EXPECT_TRUE(contains(log[0], d.reason)) << log[0];
            EXPECT_TRUE(contains(log[0], "kept it as " + (dir.path() / kept[0]).string())) << log[0];
            EXPECT_TRUE(contains(log[0], "loaded the backup " + (dir / "prefs.bak").string())) << log[0];
            // There is no flush here; the store saves this when it closes at the end of the block.
            prefs.writeInt("Day1", 1);
        }
        // Whole again: the next start is quiet and has everything.
        PrefsStore prefs(dir.path());
        EXPECT_TRUE(takePrefsLog().empty());
        EXPECT_EQ(prefs.readInt("coin"), 1);
        EXPECT_EQ(prefs.readInt("Day1"), 1);
        // Still one: the second start found nothing damaged to keep.
        EXPECT_EQ(filesStartingWith(dir.path(), "prefs.damaged-").size(), 1u);
    }
}

TEST(PrefsDamage, RecoveryMakesTheMainFileWholeEvenWithoutANewWrite) {
    TempDir dir;
    saveTwice(dir.path());
    // The text stops inside an entry, before its value and before any checksum line.
    writeBytes(dir / "prefs", "devriye-prefs 1\nint\tcoin\t");
    { PrefsStore prefs(dir.path()); }
    takePrefsLog();
    // Parsed directly, because opening another store would repair the file again and hide a
    // recovery that stayed in memory.
    const auto parsed = platform::PrefsFile::parse(readBytes(dir / "prefs"));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(
        prefs_test::sameEntries({{"coin", 1}, {"tutorialTextKeyName", std::string("34 ABC 12")}}, parsed.entries));
}

TEST(PrefsDamage, BothDamagedStartsEmptyAndKeepsBoth) {
    TempDir dir;
    saveTwice(dir.path());
    // The lines are well formed down to the last, so the refusal comes from the checksum and not
    // from the layout.
    writeBytes(dir / "prefs", "devriye-prefs 1\nint\tcoin\t2\ncrc32 00000000\n");
    // The literal is split after \x7f because E is a hex digit too and would be read as part of
    // the escape.
    writeBytes(dir / "prefs.bak",
               "\x7f"
               "ELF not prefs");
    takePrefsLog();

    PrefsStore prefs(dir.path());
    EXPECT_TRUE(prefs.snapshot().empty());
    const auto log = takePrefsLog();
    // One line covers both files, not one for each.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(contains(log[0], "was damaged (checksum mismatch) and so was the backup")) << log[0];
    EXPECT_TRUE(contains(log[0], "kept them as")) << log[0];
    EXPECT_TRUE(contains(log[0], "starting with an empty store")) << log[0];
    EXPECT_EQ(filesStartingWith(dir.path(), "prefs.damaged-").size(), 1u);
    ASSERT_EQ(filesStartingWith(dir.path(), "prefs.bak.damaged-").size(), 1u);
    EXPECT_EQ(readBytes(dir.path() / filesStartingWith(dir.path(), "prefs.bak.damaged-")[0]),
              "\x7f"
              "ELF not prefs");
}

TEST(PrefsDamage, ADamagedFileWithoutBackupStartsEmptyAndIsKept) {
    TempDir dir;
    writeBytes(dir / "prefs", "coin=50000\n");
    takePrefsLog();

    PrefsStore prefs(dir.path());
    EXPECT_TRUE(prefs.snapshot().empty());
    const auto log = takePrefsLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(contains(log[0], "and there is no backup")) << log[0];
    const auto kept = filesStartingWith(dir.path(), "prefs.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(dir.path() / kept[0]), "coin=50000\n");

    // A second damage in the same second does not replace the first one kept.
    prefs.close();
    // The first store is closed by now, so it cannot save over these bytes.
    writeBytes(dir / "prefs", "again\n");
    // Removing a file that does not exist is no error, so this works whether or not the first
    // store left a backup.
    std::filesystem::remove(dir / "prefs.bak");
    PrefsStore again(dir.path());
    EXPECT_EQ(filesStartingWith(dir.path(), "prefs.damaged-").size(), 2u);
}

TEST(PrefsDamage, AMissingMainFileFallsBackToTheBackup) {
    TempDir dir;
    saveTwice(dir.path());
    fs::remove(dir / "prefs");
    takePrefsLog();

    PrefsStore prefs(dir.path());
    EXPECT_EQ(prefs.readInt("coin"), 1);
    const auto log = takePrefsLog();
    // Unlike a fresh installation, a missing file beside a backup is reported, though there is
    // nothing to keep aside.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(contains(log[0], "was missing; loaded the backup")) << log[0];
}

TEST(PrefsDamage, AFreshInstallationIsQuietAndCreatesNothingUntilAWrite) {
    TempDir dir;
    takePrefsLog();
    const fs::path data = dir / "new" / "devriye";
    {
        PrefsStore prefs(data);
        EXPECT_TRUE(prefs.persistent());
        EXPECT_TRUE(prefs.snapshot().empty());
    }
    EXPECT_TRUE(takePrefsLog().empty());
    // Opening has already made the directory and its missing parent; it is the files that wait for
    // a write.
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_empty(data));
}

TEST(PrefsDamage, LeftoversOfAnInterruptedSaveAreIgnored) {
    TempDir dir;
    saveTwice(dir.path());
    writeBytes(dir / "prefs.tmp", "devriye-prefs 1\nint\tcoin\t");
    writeBytes(dir / "prefs.bak.tmp", "half a backup");
    // A process that is gone left one; one that is running (pid 1 always is) may still be saving.
    writeBytes(dir / "prefs.tmp.999999999", "devriye-prefs 1\n");
    writeBytes(dir / "prefs.tmp.1", "devriye-prefs 1\n");
    takePrefsLog();

    PrefsStore prefs(dir.path());
    EXPECT_EQ(prefs.readInt("coin"), 2);
    EXPECT_TRUE(takePrefsLog().empty());
    // The prefix matches the names with and without a process number, so this also proves that the
    // plain prefs.tmp and the one of the dead process are gone.
    EXPECT_EQ(filesStartingWith(dir.path(), "prefs.tmp"), std::vector<std::string>{"prefs.tmp.1"});
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.bak.tmp").empty());
    prefs.writeInt("coin", 3);
    prefs.flush();
    // Read through a second store while the first is open, so the 3 must have reached the disk.
    EXPECT_EQ(PrefsStore(dir.path()).readInt("coin"), 3);
}

// A save that cannot happen is said once, retried, and its recovery said once; flush never hangs.
TEST(PrefsDamage, AFailedSaveIsLoggedOnceAndRetried) {
    TempDir dir;
    const fs::path data = dir / "data";
    PrefsStore prefs(data);
    takePrefsLog();

    // With a regular file in its place the directory can be neither used nor made again. This
    // fails for root too, whom missing permissions would not stop.
    fs::remove_all(data);
    writeBytes(data, "a file where the directory was");
    prefs.writeInt("coin", 1);
    prefs.flush();
    prefs.writeInt("coin", 2);
    prefs.flush();
    auto log = takePrefsLog();
    // Two failed saves, one line.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(contains(log[0], "could not save")) << log[0];
    // A failed save loses nothing in memory: the store still answers with the newest value.
    EXPECT_EQ(prefs.readInt("coin"), 2);

    fs::remove(data);
    prefs.writeInt("coin", 3);
    prefs.flush();  // the directory is made again
    log = takePrefsLog();
    ASSERT_EQ(log.size(), 1u);
    // The first save that works again is announced, which ends the silence after the first
    // failure.
    EXPECT_TRUE(contains(log[0], "saved to " + (data / "prefs").string() + " again")) << log[0];
    prefs.close();
    EXPECT_EQ(PrefsStore(data).readInt("coin"), 3);
}

// The backup step can fail on its own (here "prefs.bak" is a directory): the save still lands,
// the older backup stays, and the log says so once, not at every save.
TEST(PrefsDamage, AFailedBackupStepIsLoggedOnceAndTheSaveGoesAhead) {
    TempDir dir;
    saveTwice(dir.path());
    fs::remove(dir / "prefs.bak");
    // A file cannot be renamed over a directory, and the entry inside keeps a plain remove from
    // clearing it away.
    fs::create_directories(dir / "prefs.bak" / "in-the-way");
    PrefsStore prefs(dir.path());
    takePrefsLog();
    prefs.writeInt("coin", 3);
    prefs.flush();
    prefs.writeInt("coin", 4);
    prefs.flush();
    const auto log = takePrefsLog();
    // Both saves meet the obstacle, but only the first reports it.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(contains(
        log[0], "could not keep the previous save as the backup (cannot replace " + (dir / "prefs.bak").string()))
        << log[0];
    // A backup that could not be kept does not count as a failed save, so no problem is set and
    // close succeeds.
    EXPECT_EQ(prefs.saveProblem(), "");
    EXPECT_TRUE(prefs.close());
    // Read from the file itself, to show that the last save landed and not just the value in
    // memory.
    EXPECT_EQ(platform::PrefsFile::parse(readBytes(dir / "prefs")).entries.at("coin"), platform::PrefsValue(4));
    // The failed step also leaves no temporary copy of the backup behind.
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.bak.tmp").empty());
}

}  // namespace
