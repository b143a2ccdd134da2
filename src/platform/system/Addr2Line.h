#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Names code addresses with addr2line from binutils, run with an argument vector (never a shell).
class Addr2Line {
public:
    // The command that names `offsets` ("0x1a2b", from the start of `module`) within `module`.
    static std::vector<std::string> command(const std::string& module, const std::vector<std::string>& offsets);

    // One description per offset ("function at file:line", then "(inlined by) ..." for each frame
    // the compiler inlined there), empty where addr2line could not name it; nullopt when addr2line
    // cannot be run (it is not installed). Waits for addr2line to finish.
    static std::optional<std::vector<std::string>> describe(const std::string& module,
                                                            const std::vector<std::string>& offsets);
};

}  // namespace platform
