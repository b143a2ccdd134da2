#pragma once
#include <cstdint>

#include "platform/render/gl/GlApi.h"

namespace platform {

// Uploads an 8-bit texture of 1 (red) or 4 (RGBA) channels with its mipmap chain averaged on
// the CPU: the software renderer builds mipmaps far more slowly itself. Returns the new texture.
class GlTexture {
public:
    static GLuint upload(int width, int height, int channels, const std::uint8_t* pixels, bool repeat);
};

}  // namespace platform
