#pragma once
#include <iosfwd>
#include <string>

namespace app {

struct CommandLine;

// `devriye --headless --script FILE`: the game with no window and no sound, driven by a console
// script. What the commands print goes to `out`; the first failing line stops the run with one
// line "FILE:LINE: problem" on `err`.
class HeadlessRunner {
public:
    // Returns the exit code: 0 when every line succeeded, 1 otherwise.
    static int run(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
};

}  // namespace app
