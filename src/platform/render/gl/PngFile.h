#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes RGBA pixels, rows from the top, as a PNG file. False (with a log line) if it cannot.
class PngFile {
public:
    static bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace platform
