// Paints the game's icon into a PNG of the asked size, so the installed PNG sizes come from the
// repository and no image editor. Usage: PaintIcon SIZE FILE.png
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "app/window/GameIcon.h"

int main(int argc, char** argv) {
    int size = 0;
    if (argc != 3 || std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), size).ec != std::errc{} ||
        size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: PaintIcon SIZE FILE.png (SIZE 16..1024)\n");
        return 2;
    }
    const std::vector<unsigned char> rgba = app::paintGameIcon(size);
    if (!stbi_write_png(argv[2], size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "PaintIcon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
