// The settings live in a file of their own that people may edit: its values win, a game that kept
// them with the progress moves them over once, and a file that cannot be read is left alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

using platform::PrefsFile;
using platform::PrefsMap;
using platform::PrefsStore;
using prefs_test::readBytes;
using prefs_test::TempDir;
using prefs_test::writeBytes;

// Every test gets a new fixture and so its own directory, and none can see another's files.
class SettingsFile : public ::testing::Test {
protected:
    // The settings file and its two prefixes are named before the store opens, because the opening
    // itself decides where each setting is read from. A failed ASSERT_TRUE ends only this helper,
    // not the test that called it.
    void open(PrefsStore& prefs) {
        prefs.keepSettingsIn(settings, {{"options.", "keys."}});
        ASSERT_TRUE(prefs.open(dir.path()));
    }
    // Parses the bytes on disk instead of asking a store, so call it once the store's block has
    // ended.
    PrefsMap progressOnDisk() { return PrefsFile::parse(readBytes(dir / "prefs")).entries; }

    TempDir dir;
    // Must stay declared after dir: members are initialised in that order and this path is built
    // from it.
    std::filesystem::path settings = dir / "config" / "settings";
};

TEST_F(SettingsFile, SettingsKeptWithTheProgressMoveToANewFileOnce) {
    writeBytes(dir / "prefs", PrefsFile::serialize({{"coin", 500}, {"options.musicVolume", 30}}));
    {
        // Nothing here asks for a save, so what the store holds must be on disk by the time this
        // block destroys it.
        PrefsStore prefs;
        open(prefs);
        EXPECT_EQ(prefs.readInt("options.musicVolume"), 30);
    }
    EXPECT_EQ(progressOnDisk(), (PrefsMap{{"coin", 500}}));
    const std::string file = readBytes(settings);
    EXPECT_TRUE(file.starts_with("# Devriye's settings")) << file;
    // The newlines on both sides pin a whole line, so a value such as 300 would not match.
    EXPECT_NE(file.find("\noptions.musicVolume = 30\n"), std::string::npos) << file;
    struct stat st {};
    EXPECT_EQ(::stat(settings.c_str(), &st), 0);
    // st_mode also carries the file type; the mask leaves the permissions, here read and write for
    // the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsFile, TheFileWinsAndKeepsWhatAPersonWroteThere) {
    writeBytes(dir / "prefs",
               PrefsFile::serialize({{"coin", 500}, {"options.musicVolume", 30}, {"options.uiScale", 90}}));
    std::filesystem::create_directories(settings.parent_path());
    writeBytes(settings, "# turned down for the night\noptions.musicVolume = 10\nmy own note\n");
    {
        PrefsStore prefs;
        open(prefs);
        EXPECT_EQ(prefs.readInt("options.musicVolume"), 10);
        EXPECT_EQ(prefs.find("options.uiScale"), nullptr) << "a line taken out of the file is unset, not the old value";
        prefs.writeInt("options.effectsVolume", 70);
        prefs.writeInt("coin", 600);
    }
    EXPECT_EQ(readBytes(settings),
              "# turned down for the night\noptions.musicVolume = 10\nmy own note\noptions.effectsVolume = 70\n");
    EXPECT_EQ(progressOnDisk(), (PrefsMap{{"coin", 600}}));
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsLeftAloneAndTheProgressKeepsTheSettings) {
    writeBytes(dir / "prefs", PrefsFile::serialize({{"options.musicVolume", 30}}));
    // Reading a directory as a file fails even for root, which removed permissions would not
    // ensure.
    std::filesystem::create_directories(settings);  // a directory where the file should be
    {
        PrefsStore prefs;
        open(prefs);
        EXPECT_EQ(prefs.readInt("options.musicVolume"), 30);
        prefs.writeInt("options.musicVolume", 40);
    }
    EXPECT_TRUE(std::filesystem::is_directory(settings));
    // The write of 40 replaced the 30 in the progress, as there was no settings file to take it.
    EXPECT_EQ(progressOnDisk(), (PrefsMap{{"options.musicVolume", 40}}));
}

}  // namespace
