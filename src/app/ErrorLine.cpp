/*
 * Turns arbitrary text into one printable line by escaping what a terminal could misread, and cuts
 * long input short.
 */
#include "app/ErrorLine.h"

#include "platform/ui/Utf8.h"

namespace app {

std::string ErrorLine::printable(std::string_view line) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t at = 0;
    // The limit is tested before each step, so the last piece may overshoot it: at 299 bytes a
    // four-byte escape still goes in whole, giving 303.
    while (at < line.size() && out.size() < kMaxBytes) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const std::size_t n = platform::utf8::sequenceLength(line.substr(at));
        if (byte == '\\') {
            out += "\\\\";
        } else if (n == 0 || byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out.append(line.substr(at, n));
            at += n;
            continue;
        }
        ++at;
    }
    if (at < line.size()) out += "... (" + std::to_string(line.size() - at) + " more bytes)";
    return out;
}

}  // namespace app
