/*
 * Checks that the buffer holds enough bytes for the stated size, encodes it with stb_image_write
 * and logs the outcome.
 */
#include "platform/render/gl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/system/Log.h"

namespace platform {

bool PngFile::write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The size test runs first, so a short buffer never reaches the encoder.
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4 ||
        !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::write("cannot write the screenshot '" + path + "'");
        return false;
    }
    Log::write("screenshot saved: " + path);
    return true;
}

}  // namespace platform
