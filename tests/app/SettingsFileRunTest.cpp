// The settings file through the real game: where it lives, what a hand-edited bad line or value
// does, and --reset-options putting the file back while keeping what a person wrote in it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::slurp;

// Each test starts the game as a separate process on a directory of its own, then checks the
// printed output and the files left behind.
class SettingsFileRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; tests within one
        // program reuse the path, so it is emptied before and after each.
        dir = fs::temp_directory_path() / ("devriye-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Extra arguments follow the headless ones, which already name the data directory; env holds
    // NAME=value strings.
    testsupport::GameRun run(const std::string& script, std::vector<std::string> extra = {},
                             std::vector<std::string> env = {}) {
        std::vector<std::string> args = testsupport::GameProcess::headless(dir / "data", dir, script);
        args.insert(args.end(), extra.begin(), extra.end());
        return testsupport::GameProcess::run(args, dir, std::move(env));
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the game starts.
    void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    fs::path dir;
};

TEST_F(SettingsFileRun, WithoutDataDirTheSettingsGoToTheConfigDirectory) {
    // Built by hand because run() would pass a data directory. The three variables below keep the
    // game's files under the test's directory.
    std::vector<std::string> args = {"--headless", "--script", (dir / "s.txt").string()};
    write(dir / "s.txt", "prefs set options.musicVolume int 40\nprefs set coin int 7\n");
    const testsupport::GameRun r =
        testsupport::GameProcess::run(args, dir,
                                      {"HOME=" + dir.string(), "XDG_DATA_HOME=" + (dir / "share").string(),
                                       "XDG_CONFIG_HOME=" + (dir / "config").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The leading newline ties the match to a whole line, so something must stand before the
    // setting.
    EXPECT_THAT(slurp(dir / "config" / "devriye" / "settings"), HasSubstr("\noptions.musicVolume = 40\n"));
    const std::string progress = slurp(dir / "share" / "devriye" / "prefs");
    EXPECT_THAT(progress, HasSubstr("coin"));
    EXPECT_THAT(progress, Not(HasSubstr("options.")));
}

TEST_F(SettingsFileRun, HandEditedMistakesAreNamedInTheLogAndCostOnlyThatSetting) {
    // Four cases in order: text for a number, a number out of range, a line without "=", and a
    // good line that must still be read after them.
    write(dir / "data" / "settings",
          "options.musicVolume = loud\noptions.uiScale = 500\nturn it up\n"
          "options.effectsVolume = 30\n");
    const testsupport::GameRun r = run("prefs get options.effectsVolume\nprefs get options.musicVolume\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "int 30\ntext loud\n");
    const std::string log = slurp(dir / "data" / "devriye.log");
    EXPECT_THAT(log, HasSubstr("settings: " + (dir / "data" / "settings").string() +
                               ", line 3: \"turn it up\" is not \"key = value\"; it is left as it is"));
    // 500 is above the upper bound, so it becomes 150, the nearest allowed value, not a default.
    EXPECT_THAT(log, HasSubstr("settings: options.uiScale holds 500, outside 75..150; using 150"));
    EXPECT_THAT(slurp(dir / "data" / "settings"), HasSubstr("\nturn it up\n"));
}

TEST_F(SettingsFileRun, ResetOptionsPutsTheFileBackAndKeepsItsComments) {
    write(dir / "data" / "settings", "# quiet please\noptions.musicVolume = 10\n");
    const testsupport::GameRun r = run("prefs get options.musicVolume\n", {"--reset-options"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "int 100\n");
    // The comment must stay first with 10 replaced by 100 right below it; more lines may follow.
    EXPECT_THAT(slurp(dir / "data" / "settings"), ::testing::StartsWith("# quiet please\noptions.musicVolume = 100\n"));
}

}  // namespace
