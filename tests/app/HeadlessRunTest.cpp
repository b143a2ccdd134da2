// The devriye binary as a user and CI see it: exit codes, standard output and standard error.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode = -1;
    std::string out, err;
};

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("devriye-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path script(const std::string& text) {
        const fs::path file = dir / "script.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Runs the game with these arguments; standard output and error go to files, so nothing
    // can block on a full pipe.
    Result run(std::vector<std::string> args) {
        args.insert(args.begin(), DEVRIYE_BINARY);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const fs::path out = dir / "stdout", err = dir / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        Result r;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
        int status = 0;
        if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }
    Result runScript(const std::string& text, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--script", script(text).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(std::move(args));
    }

    fs::path dir;
};

TEST_F(HeadlessRun, CommandLineMistakesGiveOneLineAndExitCode2) {
    struct Case { std::vector<std::string> args; const char* err; };
    const Case cases[] = {
        {{"--bogus"}, "devriye: unknown option '--bogus' (try --help)\n"},
        {{"--headless"}, "devriye: --headless needs --script FILE\n"},
        {{"--script", "x.txt"}, "devriye: --script runs only with --headless\n"},
        {{"--headless", "--script"}, "devriye: --script needs a value\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Result r = run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(HeadlessRun, HelpAndVersionPrintToStandardOutput) {
    const Result help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, testing::StartsWith("Usage: devriye [options]\n"));
    const Result version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, testing::MatchesRegex("devriye [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// A headless run sees the screen of the window it stands for, so a press lands where a player's
// would: at 1024 x 768 the main menu's corner buttons are whole and pressable.
TEST_F(HeadlessRun, SizeSetsTheScreenThatPressesSee) {
    const std::string pressCorners = "screen\nload Garage\nframes 2\npress GarageCanvas/Menus/MainMenu/QuitButton\n"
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
    EXPECT_FALSE(fs::exists(dir / "data"));
}

TEST_F(HeadlessRun, ABadLineStopsTheRunNamingItsLineAfterWhatEarlierLinesPrinted) {
    const fs::path file = dir / "script.txt";
    const Result r = runScript("load Sandbox\nscene\n\n# a comment\nfrobnicate 3\nscene\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Sandbox\n");
    EXPECT_EQ(r.err, file.string() + ":5: unknown command 'frobnicate'\n");
}

TEST_F(HeadlessRun, LogLinesReachTheLogFileAndNeverStandardOutput) {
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

TEST_F(HeadlessRun, AnUnusableDataDirectoryIsOneLineAndExitCode1) {
    std::ofstream(dir / "file") << "not a directory";
    const Result r = run({"--headless", "--data-dir", (dir / "file" / "data").string(), "--script",
                          script("prefs set coin int 1\n").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "devriye: cannot keep saves in '" + (dir / "file" / "data").string() + "'\n");
    EXPECT_EQ(r.out, "");
}

}  // namespace
