#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The engine's debug log. Lines go to an in-memory list that the console reads (`log`) and,
// once a file is opened, to the log file. They never reach standard output, which belongs to
// the console's answers. Safe to call from any thread.
class Log {
public:
    static void write(std::string_view line);

    // Lines written since the last call, oldest first.
    static std::vector<std::string> takeNew();

    // Every later line is also appended to this file (created with its folders); false if it
    // cannot be opened, in which case lines still reach the in-memory list.
    static bool openFile(const std::filesystem::path& file);

    // Also copy each line to standard error (the window build does; headless runs do not).
    static void echoToStderr(bool on);
};

}  // namespace platform
