#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The player's small settings files: lines "name = value", "#" starting a comment line, blanks
// ignored. A missing file reads as no entries, and so does one that is not a regular file (a
// FIFO, a device: never waited on or read without end), with a log line.
class SettingsFile {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // What is read of a file; the rest is ignored, with a log line.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    // The longest link setWebLink takes (longer values keep the default, with a log line).
    static constexpr std::size_t kMaxLinkBytes = 2048;

    // Every entry in file order (so a later line for the same name wins when applied in order),
    // from the first kMaxFileBytes of the file.
    static Entries read(const std::filesystem::path& file);
    // `s` without the spaces, tabs and carriage returns at its ends.
    static std::string_view trimmed(std::string_view s);

    // $XDG_CONFIG_HOME/devriye/<fileName> (when set and absolute), else ~/.config/devriye/<fileName>;
    // empty when neither can be known.
    static std::filesystem::path playerFile(std::string_view fileName);

    // Sets `link` to `value` when it is an http or https link of at most kMaxLinkBytes; otherwise
    // keeps it and says so in the log as "<topic>: <name> is not an http or https link; keeping
    // <link>" (or "... is longer than 2048 bytes; keeping <link>").
    static void setWebLink(std::string& link, std::string_view topic, std::string_view name, std::string_view value);
};

}  // namespace platform
