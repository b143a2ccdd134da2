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
    // Returns the exit code: 1 when a line failed or the run could not start, else
    // GameSetup::kUnsavedExit when the last changes could not be saved, else 0. While saving
    // fails, the notice of SaveNotice is printed on `err`.
    static int run(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
};

}  // namespace app
