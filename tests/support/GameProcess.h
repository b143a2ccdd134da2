#pragma once
// The devriye binary run as a user or CI runs it, for tests of exit codes, standard output and
// error, and of what a run leaves on disk.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct GameRun {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal)
    int signal = 0;     // the signal that ended it, if one did
    std::string out, err;
};

// One run of the game. Standard output and error go to files in `scratch` (named after `tag`),
// so nothing can block on a full pipe; `env` entries ("NAME=value") are added to the environment.
// `launcher`, when given, is a command that runs the game's binary and arguments as its own last
// arguments (setpriv to run it as another user, or a shell that plants a file first). The game
// gets the default action for SIGTERM, SIGINT and SIGHUP, whatever the test runner ignores.
class GameProcess {
public:
    GameProcess(std::vector<std::string> args, std::filesystem::path scratch, std::vector<std::string> env = {},
                std::string tag = "game", std::vector<std::string> launcher = {});
    ~GameProcess();  // kills and reaps a run still going
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Waits for the end and reads what it printed.
    GameRun finish();
    // SIGKILL now, then reaped.
    void kill();
    // Sends a signal and returns at once.
    void signal(int sig) const;

    // Start, finish.
    static GameRun run(std::vector<std::string> args, const std::filesystem::path& scratch,
                       std::vector<std::string> env = {});
    // `--headless --data-dir DATA --script FILE` with the script's text written to scratch first.
    static std::vector<std::string> headless(const std::filesystem::path& data, const std::filesystem::path& scratch,
                                             const std::string& script, const std::string& tag = "game");

private:
    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
};

std::string slurp(const std::filesystem::path& file);

}  // namespace testsupport
