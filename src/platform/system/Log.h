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

    // Every later line also goes to this file (created with its folders, for the player alone, and
    // never through a link at its name), with its time in front, until the file holds kFileLimit
    // bytes; the previous run's file is kept as FILE.1. False if it cannot be opened, in which
    // case lines still reach the in-memory list.
    static bool openFile(const std::filesystem::path& file);
    static constexpr std::size_t kFileLimit = 1 << 20;

    // The file openFile() last opened, or the empty path while lines go to memory only.
    static std::filesystem::path filePath();

    // Also copy each line to standard error (the window build does; headless runs do not).
    static void echoToStderr(bool on);
};

}  // namespace platform
