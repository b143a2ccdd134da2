/*
 * Starts a child process with its output redirected to files, then reaps it and hands back its
 * exit status and text. The constructor spawns, and either finish() or kill() ends the run; both
 * reset pid_ to -1, which turns later signals and the destructor into no-ops. The output files are
 * read only in finish(), after the wait.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

extern char** environ;

namespace testsupport {
namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string, not an error.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

GameProcess::GameProcess(std::vector<std::string> args, fs::path scratch, std::vector<std::string> env, std::string tag,
                         std::vector<std::string> launcher)
    : out_(scratch / (tag + ".stdout")), err_(scratch / (tag + ".stderr")) {
    args.insert(args.begin(), DEVRIYE_BINARY);
    // Inserted second so it lands in front: launcher {"setpriv", "X"} with args {"--headless"}
    // gives setpriv X DEVRIYE_BINARY --headless.
    args.insert(args.begin(), launcher.begin(), launcher.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // These pointers go into the strings of args, which must not change or grow before the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The caller's entries come first because glibc's getenv returns the first match, so they win
    // over inherited duplicates.
    std::vector<std::string> environment(env.begin(), env.end());
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
    // POSIX leaves the pid unspecified after a failed spawn; -1 keeps the other methods off it.
    if (spawned != 0) pid_ = -1;
}

GameProcess::~GameProcess() {
    if (pid_ > 0) kill();
}

GameRun GameProcess::finish() {
    GameRun r;
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
        // Exit 3 gives exitCode 3 and signal 0; death by SIGKILL leaves exitCode -1 and sets
        // signal 9.
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    }
    pid_ = -1;
    r.out = slurp(out_);
    r.err = slurp(err_);
    return r;
}

void GameProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void GameProcess::signal(int sig) const {
    if (pid_ > 0) ::kill(pid_, sig);
}

GameRun GameProcess::run(std::vector<std::string> args, const fs::path& scratch, std::vector<std::string> env) {
    return GameProcess(std::move(args), scratch, std::move(env)).finish();
}

std::vector<std::string> GameProcess::headless(const fs::path& data, const fs::path& scratch, const std::string& script,
                                               const std::string& tag) {
    const fs::path file = scratch / (tag + ".txt");
    // The temporary stream closes at the end of this statement, so the script is flushed before a
    // game can read it.
    std::ofstream(file, std::ios::binary) << script;
    return {"--headless", "--data-dir", data.string(), "--script", file.string()};
}

}  // namespace testsupport
