/*
 * Builds a texture and its whole mipmap chain in one call. Each level is uploaded and then
 * averaged on the CPU into the next, with the two buffers swapped between rounds, until a 1 x 1
 * level has gone up. The caller gets the texture's name, still bound to GL_TEXTURE_2D, and has to
 * delete it.
 */
#include "platform/render/gl/GlTexture.h"

#include <algorithm>
#include <vector>

namespace platform {

GLuint GlTexture::upload(int width, int height, int channels, const std::uint8_t* pixels, bool repeat) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // The rows are tightly packed. GL's default alignment of 4 would misread a one-channel level 2
    // texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum internal = channels == 1 ? GL_R8 : GL_RGBA8, format = channels == 1 ? GL_RED : GL_RGBA;
    std::vector<std::uint8_t> level(pixels, pixels + static_cast<std::size_t>(width) * height * channels), next;
    for (int lod = 0;; ++lod) {
        glTexImage2D(GL_TEXTURE_2D, lod, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE,
                     level.data());
        // The chain has to reach 1 x 1, or a mipmapped filter finds the texture incomplete.
        if (width == 1 && height == 1) break;
        // Odd sides round down and no side falls below 1: 5 x 2 gives 2 x 1, then 1 x 1.
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        next.assign(static_cast<std::size_t>(w) * h * channels, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c) {
                    auto at = [&](int sx, int sy) {
                        // The clamp acts once a side is down to 1: for a 4 x 1 level, row 1 reads
                        // row 0 again.
                        sx = std::min(sx, width - 1);
                        sy = std::min(sy, height - 1);
                        return static_cast<int>(level[(static_cast<std::size_t>(sy) * width + sx) * channels + c]);
                    };
                    const int sum =
                        at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                    // Adding 2 rounds to nearest: texels 0, 0, 1, 1 give (2 + 2) / 4 = 1, not 0.
                    next[(static_cast<std::size_t>(y) * w + x) * channels + c] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
        level.swap(next);
        width = w;
        height = h;
    }
    // One mip level a pixel: blending two doubles the software renderer's texel reads on every
    // textured pixel, for a step between levels that these soft, low-contrast pictures hide.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t;
}

}  // namespace platform
