// Links planted where a temporary save belongs: removed at start without touching what they point
// at, or, when one appears during the run, stepped around; never followed.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefsStore;
using prefs_test::filesStartingWith;
using prefs_test::readBytes;
using prefs_test::takePrefsLog;
using prefs_test::writeBytes;

std::string own(const char* temp, const std::string& suffix = "") {
    return std::string(temp) + "." + std::to_string(::getpid()) + suffix;
}

TEST(PrefsLinks, StaleTemporaryNamesGoAtStartAndWhatTheirLinksPointAtStays) {
    prefs_test::TempDir dir;
    const fs::path data = dir / "data";
    {
        PrefsStore prefs(data);
        prefs.writeInt("coin", 1);
        prefs.flush();
    }
    writeBytes(dir / "target", "secret");
    // Named after this process, which has not saved yet: an earlier process with its id left them.
    fs::create_symlink(dir / "target", data / own("prefs.tmp"));
    fs::create_symlink(dir / "target", data / own("prefs.bak.tmp"));
    writeBytes(data / "prefs.tmp.999999999.2", "half a save");  // a numbered one of a process that is gone
    writeBytes(data / "prefs.tmp.1.2", "saving");               // pid 1 is running
    takePrefsLog();

    PrefsStore prefs(data);
    EXPECT_EQ(prefs.readInt("coin"), 1);
    EXPECT_EQ(filesStartingWith(data, "prefs.tmp"), std::vector<std::string>{"prefs.tmp.1.2"});
    EXPECT_TRUE(filesStartingWith(data, "prefs.bak.tmp").empty());
    EXPECT_EQ(readBytes(dir / "target"), "secret");
    EXPECT_EQ(takePrefsLog().size(), 2u);  // one line for each link
}

TEST(PrefsLinks, ALinkPlantedDuringTheRunIsSteppedAroundAndTheSaveLands) {
    prefs_test::TempDir dir;
    const fs::path data = dir / "data";
    writeBytes(dir / "target", "secret");
    PrefsStore prefs(data);
    fs::create_symlink(dir / "target", data / own("prefs.tmp"));
    takePrefsLog();
    prefs.writeInt("coin", 7);
    prefs.flush();
    EXPECT_EQ(prefs.saveProblem(), "");
    EXPECT_EQ(readBytes(dir / "target"), "secret");
    EXPECT_FALSE(fs::is_symlink(data / "prefs"));
    EXPECT_TRUE(fs::is_symlink(data / own("prefs.tmp")));  // left as it is
    EXPECT_FALSE(fs::exists(data / own("prefs.tmp", ".1")));
    const std::vector<std::string> log = takePrefsLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(own("prefs.tmp") + " is in the way of the save"), std::string::npos) << log[0];
    prefs.close();
    EXPECT_EQ(PrefsStore(data).readInt("coin"), 7);
}

}  // namespace
