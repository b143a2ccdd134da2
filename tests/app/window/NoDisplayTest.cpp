// A windowed start with no display to show it on says so instead of running unseen; a driver
// that shows nothing runs only when asked for, and measures no quality preset.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/SystemLeaks.h"

namespace {

namespace fs = std::filesystem;

// Each test starts the game as a child process and judges it from outside, by its exit code, its
// error output and the files it leaves in `dir`.
class NoDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        // Clearing the directory first matters because the tests take a file's existence as proof
        // that this run wrote it.
        dir = fs::temp_directory_path() / ("devriye-nodisplay-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(NoDisplay, AWindowedStartWithoutADisplayIsOneLineAndExit1) {
    const testsupport::GameRun run =
        testsupport::GameProcess::run({"--windowed", "--data-dir", (dir / "data").string()}, dir,
                                      {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"});
    // The child got empty variables, not missing ones, and the message still has to call them
    // unset.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("devriye: no display to open a window on (DISPLAY=unset, "
                                              "WAYLAND_DISPLAY=unset: "));
    EXPECT_THAT(run.err, ::testing::HasSubstr("run with --headless --script FILE instead\n"));
}

TEST_F(NoDisplay, TheOffscreenDriverAskedForRunsAndStoresNoQualityPreset) {
    const testsupport::GameRun run = testsupport::GameProcess::run(
        {"--windowed", "--data-dir", (dir / "data").string(), "--screenshot-after", "1", (dir / "shot.png").string()},
        dir,
        {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
         testsupport::kChildIgnoresSystemLeaksEnv});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
    // Asserted before the text is searched, so the missing quality key is a finding about a store
    // that was really written.
    ASSERT_TRUE(fs::exists(dir / "data" / "prefs"));
    EXPECT_THAT(testsupport::slurp(dir / "data" / "prefs"), ::testing::Not(::testing::HasSubstr("options.quality")));
}

}  // namespace
