#pragma once
#include <iosfwd>

namespace app {

struct CommandLine;

// `devriye --replay FILE --headless [--verify]`: plays a replay to its end with no window, no
// sound and no data directory (the replay brings its own start state, and nothing is saved), and
// prints where the run ended. Returns 1 for a file that cannot be read or is refused, 4 with
// --verify when the playback departs from the recording (saying at which step), else 0.
class ReplayRunner {
public:
    static constexpr int kDepartedExit = 4;
    static int run(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
};

}  // namespace app
