/*
 * Runs the addr2line program as a child process and turns its text into one description per
 * offset. describe() builds the arguments with command(), outputOf() spawns the child and gathers
 * its standard output, and the loop in describe() folds the lines back into a list in the order of
 * the offsets. Nothing is kept between calls.
 */
#include "platform/system/Addr2Line.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kInlined = " (inlined by) ";

// Standard output of `argv` run to its end, or nullopt when it cannot be started.
std::optional<std::string> outputOf(std::vector<std::string> argv) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers lead into argv's own strings, so argv must stay unchanged until the spawn.
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so this must follow the dup2, which still
    // needs the pipe's write end.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buf[4096];
        // read() gives 0 only once every write end is closed, which is why the parent has already
        // closed its own. Reading to the end before waiting keeps a child with more output than
        // the pipe holds from blocking.
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
            if (n > 0) text.append(buf, static_cast<std::size_t>(n));
            else if (errno != EINTR) break;
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    ::close(out[0]);
    if (spawned != 0) return std::nullopt;
    return text;
}

}  // namespace

std::vector<std::string> Addr2Line::command(const std::string& module, const std::vector<std::string>& offsets) {
    // -a starts each address's lines with the address, so inlined frames group under theirs.
    std::vector<std::string> argv = {"addr2line", "-C", "-f", "-i", "-p", "-a", "-e", module};
    argv.insert(argv.end(), offsets.begin(), offsets.end());
    return argv;
}

std::optional<std::vector<std::string>> Addr2Line::describe(const std::string& module,
                                                            const std::vector<std::string>& offsets) {
    const std::optional<std::string> output = outputOf(command(module, offsets));
    if (!output) return std::nullopt;
    // "0x000000000001a2b3: function at file:line", then " (inlined by) function at file:line" lines.
    std::vector<std::string> described;
    std::string_view rest = *output;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t colon = line.find(": ");
        if (line.starts_with("0x") && colon != std::string_view::npos) {
            const std::string_view what = line.substr(colon + 2);
            // An unknown function still takes its place as an empty entry, so later descriptions
            // stay matched to their offsets.
            described.emplace_back(what.starts_with("??") ? std::string_view() : what);
        } else if (line.starts_with(kInlined) && !described.empty() && !described.back().empty()) {
            described.back() += ' ';
            // Gives "f at a.cpp:3 (inlined by) g at b.cpp:9": the line's own leading space is
            // dropped for the one just added.
            described.back() += line.substr(1);
        }
    }
    // Callers index the result by offset, so output that ended early is filled up with empty
    // entries.
    described.resize(offsets.size());
    return described;
}

}  // namespace platform
