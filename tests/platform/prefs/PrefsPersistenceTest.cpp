// What a store writes is there, byte for byte, when the game starts again.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

#ifndef DEVRIYE_SOURCE_DIR
// Used when the build sets no source path: the shared data is then looked for relative to the
// working directory.
#define DEVRIYE_SOURCE_DIR "."
#endif

namespace {

using platform::PrefsFile;
using platform::PrefsMap;
using platform::PrefsStore;
using prefs_test::sameEntries;
using prefs_test::TempDir;

// The Big List of Naughty Strings, one string a line, from the shared test data beside the
// repository when it is there.
std::vector<std::string> naughtyStrings() {
    const std::filesystem::path candidates[] = {
        std::filesystem::path(DEVRIYE_SOURCE_DIR) / ".." / "shared" / "testdata" / "naughty-strings" / "blns.txt",
        "/work/shared/testdata/naughty-strings/blns.txt"};
    for (const auto& file : candidates) {
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::vector<std::string> lines;
        // getline drops only the newline, so a carriage return stays and blank lines become empty
        // strings. The list can therefore hold the same string more than once.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    return {};
}

void writeAll(PrefsStore& prefs, const PrefsMap& entries) {
    for (const auto& [key, value] : entries) {
        // get_if gives null for another type, so each value goes through the writer of its own
        // type; whatever is neither int nor float must be text, or std::get throws.
        if (const int* i = std::get_if<int>(&value)) prefs.writeInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) prefs.writeFloat(key, *f);
        else prefs.writeText(key, std::get<std::string>(value));
    }
}

PrefsMap naughtyEntries() {
    PrefsMap entries = {
        {"tab", std::string("a\tb")},
        {"newlines", std::string("line 1\nline 2\r\nline 3\n")},
        {"quotes", std::string("\"double\" 'single' `back`")},
        {"backslashes", std::string("C:\\devriye\\prefs \\n \\x00 \\")},
        {"nul", std::string("a\0b", 3)},
        {"invalid utf-8", std::string("\xff\xc0\x80\xed\xa0\x80\xe2\x82")},
        {"turkish", std::string("İstanbul ılık şğüöç")},
        {"with\ttab\nkey", 1},
        {"", std::string("the empty key")},
        {"CamberNew", -7.125f},
        {"tiny", 1e-45f},
        {"coin", 2147483647},
    };
    std::mt19937 rng(1);
    std::string megabyte(1 << 20, '\0');
    for (char& c : megabyte) c = static_cast<char>(rng() & 0xFF);
    entries["megabyte"] = megabyte;
    return entries;
}

TEST(PrefsPersistence, ARestartReadsBackEveryByte) {
    TempDir dir;
    PrefsMap entries = naughtyEntries();
    {
        PrefsStore prefs(dir.path());
        writeAll(prefs, entries);
        // No flush and no endFrame: destruction alone must save.
    }
    // The block above has ended, so the first store has saved and gone before this one reads the
    // directory.
    PrefsStore prefs(dir.path());
    EXPECT_TRUE(sameEntries(entries, prefs.snapshot()));
    EXPECT_EQ(prefs.readText("nul"), std::string("a\0b", 3));
    EXPECT_EQ(prefs.readText("megabyte"), std::get<std::string>(entries["megabyte"]));
}

TEST(PrefsPersistence, NaughtyStringsSurviveAsKeysAndAsTexts) {
    const std::vector<std::string> lines = naughtyStrings();
    if (lines.empty()) GTEST_SKIP() << "blns.txt is not in the shared test data";
    TempDir dir;
    PrefsMap written;
    {
        PrefsStore prefs(dir.path());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            prefs.writeText(prefs_test::numbered("blns ", i), lines[i]);
            // A string that occurs twice keeps the last index as its value. That is why the
            // comparison below uses a snapshot instead of a map built from the lines.
            prefs.writeInt(lines[i], static_cast<int>(i));
            if (i % 100 == 0) prefs.endFrame();  // some saves on the way, as frames would make
        }
        written = prefs.snapshot();
    }
    PrefsStore prefs(dir.path());
    EXPECT_TRUE(sameEntries(written, prefs.snapshot()));
    // Checked against the source lines as well, since a text changed on its way into the store
    // would be wrong in both snapshots and pass the comparison above.
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(prefs.readText(prefs_test::numbered("blns ", i)), lines[i]);
}

TEST(PrefsPersistence, EndFrameSavesWithoutFlushAndTheBackupHoldsThePreviousSave) {
    TempDir dir;
    PrefsStore prefs(dir.path());
    prefs.writeInt("coin", 1);
    // Completes the save of 1 before 2 is written; without it both writes could go out in one
    // save, and there would be no earlier file to become the backup.
    prefs.flush();
    prefs.writeInt("coin", 2);
    prefs.endFrame();
    prefs.flush();  // waits for the frame's save; hands off nothing new

    // A file that doesn't parse gives no entries, so it fails the comparisons below without a
    // separate check of ok().
    const auto saved = [](const std::filesystem::path& file) {
        return PrefsFile::parse(prefs_test::readBytes(file)).entries;
    };
    EXPECT_TRUE(sameEntries({{"coin", 2}}, saved(dir / "prefs")));
    EXPECT_TRUE(sameEntries({{"coin", 1}}, saved(dir / "prefs.bak")));
    EXPECT_TRUE(prefs_test::filesStartingWith(dir.path(), "prefs.tmp").empty());
    EXPECT_TRUE(prefs_test::filesStartingWith(dir.path(), "prefs.bak.tmp").empty());
}

TEST(PrefsPersistence, NothingIsWrittenUntilSomethingChanges) {
    TempDir dir;
    {
        PrefsStore prefs(dir.path());
        prefs.endFrame();
        prefs.flush();
    }
    // The prefix covers the file, its backup and the temporaries alike: asking for a save with no
    // change must leave none of them.
    EXPECT_TRUE(prefs_test::filesStartingWith(dir.path(), "prefs").empty());

    {
        PrefsStore prefs(dir.path());
        prefs.writeInt("coin", 5);
    }
    const std::string first = prefs_test::readBytes(dir / "prefs");
    {
        PrefsStore prefs(dir.path());
        prefs.writeInt("coin", 5);  // the value it already holds
    }
    EXPECT_EQ(prefs_test::readBytes(dir / "prefs"), first);
    // Equal bytes alone don't prove that nothing was saved, since saving the same value again
    // would give the same file. A second save would have made a backup.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.bak"));
}

TEST(PrefsPersistence, FloatsSavedUnderATurkishLocaleReadBackExactly) {
    TempDir dir;
    prefs_test::TurkishLocale turkish;
    if (!turkish.active()) GTEST_SKIP() << "the tr_TR.UTF-8 locale is not installed and could not be generated";
    {
        PrefsStore prefs(dir.path());
        prefs.writeFloat("CamberNew", 3.5f);
        prefs.writeFloat("CamberNew2", -0.1f);
        prefs.writeInt("coin", 50000);
        prefs.writeText("tutorialTextKeyName", "İZMİR 35");
    }
    const std::string file = prefs_test::readBytes(dir / "prefs");
    // The raw file has to be checked: a store that wrote 3,5 and read it back under the same
    // locale would pass the checks below.
    EXPECT_NE(file.find("\tCamberNew\t3.5\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\tcoin\t50000\n"), std::string::npos) << file;

    PrefsStore prefs(dir.path());
    EXPECT_EQ(prefs.readFloat("CamberNew"), 3.5f);
    EXPECT_EQ(prefs.readFloat("CamberNew2"), -0.1f);
    EXPECT_EQ(prefs.readInt("coin"), 50000);
    EXPECT_EQ(prefs.readText("tutorialTextKeyName"), "İZMİR 35");
}

}  // namespace
