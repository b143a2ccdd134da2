// The devriye binary as a user and CI see it: exit codes, standard output and standard error.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/replay/ReplayFile.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Result = testsupport::GameRun;
using testsupport::slurp;

// Each test starts the real program as a child process and checks its exit code and its two output
// streams. Scripts, and the saves of runScript, live under dir, so runs within one test share
// their data while separate tests do not.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep apart tests that run at the same time; a directory
        // left under the same name by an earlier run is cleared first.
        dir = fs::temp_directory_path() / ("devriye-run-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path script(const std::string& text) {
        const fs::path file = dir / "script.txt";
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the program reads it. Binary mode keeps the bytes as given. A second call
        // overwrites the same file.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    Result run(std::vector<std::string> args) { return testsupport::GameProcess::run(std::move(args), dir); }
    // Passes --data-dir so that the run keeps its saves under dir instead of the user's own
    // directories.
    Result runScript(const std::string& text, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--script",
                                         script(text).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(std::move(args));
    }

    fs::path dir;
};

TEST_F(HeadlessRun, CommandLineMistakesGiveOneLineAndExitCode2) {
    // Mistakes in the options give exit code 2, apart from the 1 of a run that fails. In the row
    // with raw bytes, 0x01 and the stray 0xff are escaped, while 0xc4 0xb1 is valid UTF-8 and
    // shows as its letter. A near miss such as --windowd gets a suggestion; --bogus gets the hint
    // at --help.
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    // clang-format off
    const Case cases[] = {
        {{"--bogus"}, "devriye: unknown option '--bogus' (try --help)\n"},
        {{"--headless"}, "devriye: --headless needs --script FILE or --replay FILE\n"},
        {{"--script", "x.txt"}, "devriye: --script runs only with --headless\n"},
        {{"--replay", "x.rpl"}, "devriye: --replay runs only with --headless\n"},
        {{"--headless", "--verify", "--script", "x.txt"}, "devriye: --verify needs --replay FILE\n"},
        {{"--headless", "--replay", "x.rpl", "--script", "x.txt"}, "devriye: --script and --replay exclude each other\n"},
        {{"--headless", "--script"}, "devriye: --script needs a value\n"},
        {{"--screenshot-after", "nan", "x.png"},
         "devriye: --screenshot-after wants finite non-negative SECONDS and FILE.png, not 'nan'\n"},
        {{"--screenshot-after", "inf", "x.png"},
         "devriye: --screenshot-after wants finite non-negative SECONDS and FILE.png, not 'inf'\n"},
        {{"--screenshot-after", "-1", "x.png"},
         "devriye: --screenshot-after wants finite non-negative SECONDS and FILE.png, not '-1'\n"},
        {{std::string("--b\x01\xff") + "\xc4\xb1"}, "devriye: unknown option '--b\\x01\\xffı' (try --help)\n"},
        {{"--windowd"}, "devriye: unknown option '--windowd'; did you mean --windowed?\n"},
        {{"--data-dir", ""}, "devriye: --data-dir needs a directory, not an empty value\n"},
        {{"--data-dir="}, "devriye: --data-dir needs a directory, not an empty value\n"},
        {{"--datadir=x"}, "devriye: unknown option '--datadir'; did you mean --data-dir?\n"},
        {{"--windowed=yes"}, "devriye: --windowed takes no value\n"},
        {{"--size=12x"}, "devriye: --size wants WIDTHxHEIGHT, such as 1280x720, not '12x'\n"},
        {{"--render-scale", "0.1"}, "devriye: --render-scale wants a share of the window's size from 0.25 to 1, not '0.1'\n"},
        {{"--render-scale=nan"}, "devriye: --render-scale wants a share of the window's size from 0.25 to 1, not 'nan'\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        // The test creates neither x.txt nor x.rpl: the mistake in the options is reported before
        // a missing file could be.
        const Result r = run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// --flag=value is --flag value, and --reset-options writes only the game's own option keys.
TEST_F(HeadlessRun, ResetOptionsPutsTheOptionsBackAndKeepsProgress) {
    const std::string data = "--data-dir=" + (dir / "data").string();
    // Both runs use the same data directory, so what this one stores is what the second one
    // resets.
    const Result set = run({"--headless", data,
                            "--script=" + script("prefs set options.reducedFlashing int 1\nprefs set "
                                                 "options.musicVolume int 30\nprefs set dilSec int 1\n"
                                                 "prefs set display.fullscreen int 2\nprefs set options.uiScale int "
                                                 "150\nprefs set coin int 7\nbind driving brake I\n")
                                              .string()});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const Result reset = run({"--headless", data, "--reset-options", "--script",
                              script("prefs get options.reducedFlashing\nprefs get options.musicVolume\n"
                                     "prefs get display.fullscreen\nprefs get options.uiScale\nprefs get dilSec\n"
                                     "prefs get coin\nbindings driving.brake\n")
                                  .string()});
    EXPECT_EQ(reset.exitCode, 0) << reset.err;
    // The four options return to 0, 100, 0 and 100 and the brake to Down and S, while dilSec and
    // coin keep the 1 and 7 of the first run.
    EXPECT_EQ(reset.out, "int 0\nint 100\nint 0\nint 100\nint 1\nint 7\nDown, S\n");
}

TEST_F(HeadlessRun, HelpAndVersionPrintToStandardOutput) {
    const Result help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, testing::StartsWith("Usage: devriye [options]\n"));
    EXPECT_THAT(help.out, testing::HasSubstr("~/.local/share/devriye/"));
    const Result version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // MatchesRegex has to match the whole text, so nothing may be printed besides this one line.
    EXPECT_THAT(version.out, testing::MatchesRegex("devriye [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// A headless run sees the screen of the window it stands for, so a press lands where a player's
// would: at 1024 x 768 the main menu's corner buttons are whole and pressable.
TEST_F(HeadlessRun, SizeSetsTheScreenThatPressesSee) {
    // A press that cannot land is an error, and an error ends the script with exit code 1, so the
    // exit code tells whether the buttons could be pressed. The presses print nothing, which
    // leaves the line from screen as the whole output.
    const std::string pressCorners =
        "screen\nload Garage\nframes 2\npress GarageCanvas/Menus/MainMenu/QuitButton\n"
        "press GarageCanvas/Menus/MainMenu/PlayButton\n";
    const Result small = runScript(pressCorners, {"--size", "1024x768"});
    EXPECT_EQ(small.exitCode, 0) << small.err;
    EXPECT_EQ(small.out, "1024 768\n");
    const Result plain = runScript("screen\n");
    EXPECT_EQ(plain.out, "1920 1080\n");
}

TEST_F(HeadlessRun, AMissingScriptIsNamedAndTouchesNoData) {
    const fs::path missing = dir / "missing.txt";
    const Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--script", missing.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "devriye: cannot read script '" + missing.string() + "': No such file or directory\n");
    // The script must be read before the data directory is created, so that a mistyped path leaves
    // no empty saves behind.
    EXPECT_FALSE(fs::exists(dir / "data"));
}

TEST_F(HeadlessRun, ABadLineStopsTheRunNamingItsLineAfterWhatEarlierLinesPrinted) {
    const fs::path file = dir / "script.txt";
    const Result r = runScript("load Sandbox\nscene\n\n# a comment\nfrobnicate 3\nscene\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Sandbox\n");
    EXPECT_EQ(r.err, file.string() + ":5: unknown command 'frobnicate'\n");
}

TEST_F(HeadlessRun, ErrorLinesShowControlBytesEscapedAndLongLinesShortened) {
    const fs::path file = dir / "script.txt";
    // The explicit length is needed because the text holds a NUL, where a plain C string would
    // end. ESC [2J would clear a terminal if printed raw, and 0xc3 alone is an unfinished UTF-8
    // sequence, so both come out as \x escapes.
    Result r = runScript(std::string("fr\0b\x1b[2J\xc3\n", 11));
    EXPECT_EQ(r.err, file.string() + ":1: unknown command 'fr\\x00b\\x1b[2J\\xc3'\n");
    // One word of over a million bytes must not flood standard error: the message keeps the start
    // of the word and counts the rest, staying within 400 bytes beyond the path.
    r = runScript("x" + std::string(1 << 20, 'y') + "\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_LT(r.err.size(), file.string().size() + 400);
    EXPECT_THAT(r.err, testing::MatchesRegex(".*:1: unknown command 'xy+\\.\\.\\. \\([0-9]+ more bytes\\)\n"));
}

TEST_F(HeadlessRun, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    // EF BB BF is the UTF-8 byte order mark; left in place it would become part of the word load
    // and make the command unknown.
    const Result r = runScript("\xEF\xBB\xBFload Sandbox\nscene\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Sandbox\n");
}

TEST_F(HeadlessRun, LogLinesReachTheLogFileAndNeverStandardOutput) {
    // Note writes the probe's label to the log, which is how Checkpoint: 3 gets there; scene alone
    // prints to standard output.
    const Result r = runScript(
        "load Sandbox\nset Probe SandboxProbe.label Checkpoint: 3\ncall Probe SandboxProbe.Note\n"
        "call Probe SandboxProbe.OpenFile\nscene\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Sandbox\n");
    EXPECT_EQ(r.err, "");
    const std::string log = slurp(dir / "data" / "devriye.log");
    EXPECT_THAT(log, testing::HasSubstr("data directory: " + (dir / "data").string() + "\n"));
    EXPECT_THAT(log, testing::HasSubstr("Checkpoint: 3\n"));
}

// Without --data-dir the saves follow XDG_DATA_HOME and the log XDG_STATE_HOME (else the home's
// .local/state), each in a directory of the player's alone; a log that cannot be written goes to
// standard error and the game plays on.
TEST_F(HeadlessRun, WithoutDataDirTheSavesAndTheLogFollowTheXdgDirectories) {
    std::ofstream(dir / "file") << "not a directory";
    struct Case {
        const char* what;
        std::string state;  // XDG_STATE_HOME
        fs::path log;       // "": on standard error
    };
    // clang-format off
    const Case cases[] = {
        {"XDG_STATE_HOME", (dir / "state").string(), dir / "state" / "devriye" / "devriye.log"},
        {"empty XDG_STATE_HOME", "", dir / "home" / ".local" / "state" / "devriye" / "devriye.log"},
        {"a file in the way", (dir / "file").string(), {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path share = dir / "share";
        // Calls GameProcess directly to set the environment and leave out --data-dir. HOME points
        // into dir too, so the fallback to .local/state stays inside the test's directory.
        const Result r = testsupport::GameProcess::run(
            {"--headless", "--script", script("prefs set coin int 4\nprefs get coin\n").string()}, dir,
            {"XDG_DATA_HOME=" + share.string(), "XDG_STATE_HOME=" + c.state, "HOME=" + (dir / "home").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "int 4\n");
        EXPECT_TRUE(fs::exists(share / "devriye" / "prefs"));
        EXPECT_FALSE(fs::exists(share / "devriye" / "devriye.log"));
        const std::string started = "data directory: " + (share / "devriye").string() + "\n";
        // With no place for the log, its lines go to standard error together with the reason, and
        // the checks on the log file are skipped.
        if (c.log.empty()) {
            EXPECT_THAT(r.err, testing::HasSubstr(started));
            EXPECT_THAT(r.err, testing::HasSubstr("cannot write the log file " + (dir / "file").string()));
            continue;
        }
        EXPECT_EQ(r.err, "");
        EXPECT_THAT(slurp(c.log), testing::HasSubstr(started));
        // Checks both the devriye directory and its parent, since the program creates both;
        // owner_all is mode 0700.
        for (const fs::path& made : {c.log.parent_path(), c.log.parent_path().parent_path()})
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
        // The next case has to create its saves anew, or its check for the prefs could pass on
        // files from this one.
        fs::remove_all(share);
    }
}

TEST_F(HeadlessRun, AnUnusableDataDirectoryIsOneLineAndExitCode1) {
    std::ofstream(dir / "file") << "not a directory";
    // The directory would lie below a plain file, so it cannot be created whatever rights the user
    // has.
    const Result r = run({"--headless", "--data-dir", (dir / "file" / "data").string(), "--script",
                          script("prefs set coin int 1\n").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "devriye: cannot keep saves in '" + (dir / "file" / "data").string() + "'\n");
    EXPECT_EQ(r.out, "");
}

// A replay recorded by a script plays headless to the end it recorded; a file that is not one, or
// is damaged, is refused with exit code 1; one whose run departs exits with 4 and names the step.
TEST_F(HeadlessRun, AReplayVerifiesItsEndAndARefusedOneSaysWhy) {
    // Two seconds give 120 frames and 100 physics steps of 0.02 s, the counts checked below. The
    // replay is saved in the data directory.
    const Result recorded = runScript(
        "prefs set KontrollerFirst int 1\nload Gorevler\ndrive throttle 1\nseconds 2\n"
        "replay save run.rpl\n");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const fs::path file = dir / "data" / "run.rpl";
    const Result played = run({"--replay", file.string(), "--headless", "--verify"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_THAT(played.out,
                ::testing::StartsWith("scene Gorevler, 120 frames, 100 physics steps\ntime 2.00 s\nposition "));
    EXPECT_THAT(played.out, ::testing::EndsWith("coins earned 0\nverified: the replay ends exactly as the run did\n"));

    const std::string bytes = slurp(file);
    // The same run braking from step 50 on, where the player kept the throttle. The wheels' push of
    // a step moves the body in the next, so the pose departs after step 51.
    platform::replay::ReplayFile::Read read = platform::replay::ReplayFile::decode(bytes);
    ASSERT_EQ(read.state, platform::replay::ReplayFile::Read::Good);
    auto& inputs = read.run->inputs;
    platform::replay::CarInputChange braking = inputs.back();
    // The braking change goes to the end of the list, so the steps stay in order only if the last
    // recorded change comes before 50.
    ASSERT_LT(braking.step, 50u);
    braking.step = 50;
    braking.input = {0, 1, 0, 0};
    inputs.push_back(braking);
    std::ofstream(dir / "braking.rpl", std::ios::binary)
        << platform::replay::ReplayFile::encode(*read.run, read.labels);
    // The file is well formed but keeps what was recorded under throttle, so the braking run
    // departs from it: step 51 at 0.02 s a step is the 1.02 s in the message.
    const Result departed = run({"--replay", (dir / "braking.rpl").string(), "--headless", "--verify"});
    EXPECT_EQ(departed.exitCode, 4);
    EXPECT_THAT(departed.out, ::testing::EndsWith("departed: the car departs from the recording at physics step 51 "
                                                  "(1.02 s of game time)\n"));

    const std::string damaged = dir / "damaged.rpl";
    // Half the bytes still begin like a replay, so this is reported as damaged, while text.rpl is
    // not taken for a replay at all.
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(dir / "text.rpl", std::ios::binary) << "not a replay\n";
    struct Case {
        std::string file;
        const char* err;
    };
    // clang-format off
    const Case cases[] = {
        {(dir / "text.rpl").string(), ": it is not a replay file\n"},
        {damaged, ": it is damaged (it is cut short)\n"},
        {(dir / "none.rpl").string(), ": there is no such file\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Runs without --verify, so a file that cannot be read is refused in plain playback too.
        const Result r = run({"--replay", c.file, "--headless"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "devriye: replay '" + c.file + "'" + c.err);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
