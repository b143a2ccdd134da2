// The notice while progress cannot be saved: in the player's language, gone with the first save
// that succeeds, printed once per change by headless runs.
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveNotice.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveNotice, ShowsWhileSavingFailsInThePlayersLanguageAndGoesWithTheNextGoodSave) {
    prefs_test::TempDir dir;
    const fs::path data = dir / "data";
    platform::PrefsStore prefs(data);
    std::ostringstream err;
    app::SaveNotice notice;
    EXPECT_EQ(app::SaveNotice::text(prefs), "");

    // The directory becomes a file: the next save cannot create its temporary file.
    fs::remove_all(data);
    prefs_test::writeBytes(data, "a file where the directory was");
    prefs.writeInt("dilSec", 2);
    prefs.flush();
    const std::string english = app::SaveNotice::text(prefs);
    EXPECT_EQ(english.rfind("Progress cannot be saved: cannot create " + data.string() + "/prefs.tmp.", 0), 0u)
        << english;
    notice.report(prefs, err);
    notice.report(prefs, err);
    EXPECT_EQ(err.str(), "devriye: " + english + "\n");

    prefs.writeInt("dilSec", 1);
    prefs.flush();
    EXPECT_EQ(app::SaveNotice::text(prefs).rfind("İlerleme kaydedilemiyor: cannot create ", 0), 0u);

    fs::remove(data);
    prefs.writeInt("coin", 1);
    prefs.flush();
    EXPECT_EQ(app::SaveNotice::text(prefs), "");
    EXPECT_TRUE(prefs.close());
    prefs_test::takePrefsLog();
}

// A directory the game may not write, or cannot create (a read-only home): the reason and a hint
// at --data-dir, in either language.
TEST(SaveNotice, AReadOnlyDirectoryPointsAtDataDir) {
    prefs_test::TempDir dir;
    const fs::path home = dir / "home";
    const fs::path missing = home / ".local" / "share" / "devriye";
    fs::create_directories(home);
    struct Case {
        fs::path data;
        std::string english, turkish;
    };
    // clang-format off
    const Case cases[] = {
        {dir.path(),
         "Progress cannot be saved: the data directory D is read-only (Read-only file system); start the game with "
         "--data-dir DIR to save in a directory you can write to",
         "İlerleme kaydedilemiyor: the data directory D is read-only (Read-only file system); yazma izniniz olan bir "
         "dizine kaydetmek için oyunu --data-dir DİZİN ile başlatın"},
        {missing,
         "Progress cannot be saved: " + home.string() + " is read-only, so the data directory " + missing.string() +
             " cannot be created; start the game with --data-dir DIR to save in a directory you can write to",
         "İlerleme kaydedilemiyor: " + home.string() + " salt okunur olduğundan veri dizini " + missing.string() +
             " oluşturulamıyor; yazma izniniz olan bir dizine kaydetmek için oyunu --data-dir DİZİN ile başlatın"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        platform::PrefsStore prefs;
        prefs.openReadOnly(c.data, "the data directory D is read-only (Read-only file system)");
        EXPECT_EQ(app::SaveNotice::text(prefs), c.english);
        prefs.writeInt("dilSec", 1);
        EXPECT_EQ(app::SaveNotice::text(prefs), c.turkish);
        EXPECT_FALSE(prefs.close());  // what was written is lost
    }
    fs::remove_all(home);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    prefs_test::takePrefsLog();
}

}  // namespace
