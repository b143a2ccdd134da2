#pragma once
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace platform {

// The last run's crash, made readable at the next start.
class CrashReport {
public:
    // What the crash handler (Signals) appends to the log: a line of kBegin, the signal's name,
    // kProgram and the executable's absolute path; the raw frames as backtrace_symbols_fd writes
    // them ("MODULE(FUNCTION+OFFSET)[ADDRESS]", innermost first, the executable under the name it
    // was started by); then a line of kEnd.
    static constexpr std::string_view kBegin = "crashed on ";
    static constexpr std::string_view kProgram = " in ";
    static constexpr std::string_view kEnd = "end of the crash's backtrace";
    static constexpr std::size_t kMaxFrames = 64;  // the frames the handler writes at most

    // When `previousLog` (the last run's log) holds a crash's backtrace: logs that the last run
    // crashed and each frame, named with addr2line (binutils) where it is installed and can name
    // it, else with the command lines that would; then says so in one line on `err`, naming `log`,
    // where those lines now are. Does nothing when the last run did not crash. Reads the disk and
    // may run addr2line: for start-up only.
    static void reportLastRun(const std::filesystem::path& previousLog, const std::filesystem::path& log,
                              std::ostream& err);
};

}  // namespace platform
