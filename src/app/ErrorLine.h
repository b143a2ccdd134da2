#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Error lines echo what they were given (a script line, an option), which may hold anything.
class ErrorLine {
public:
    static constexpr std::size_t kMaxBytes = 300;

    // `line` made safe to print on one terminal line: control bytes, DEL and bytes that are not
    // well-formed UTF-8 as \xHH (a backslash as \\), well-formed UTF-8 kept; cut at a character
    // after kMaxBytes printed bytes with "... (N more bytes)" saying how much of `line` was left out.
    static std::string printable(std::string_view line);
};

}  // namespace app
