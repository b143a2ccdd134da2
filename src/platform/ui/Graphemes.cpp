#include "platform/ui/Graphemes.h"

#include <cstdint>
#include <vector>

#include <unigbrk.h>

namespace platform {

std::size_t Graphemes::floorBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    // The whole text, not a window around the offset: whether a regional indicator starts a flag
    // depends on how many come before it.
    std::vector<char> breaks(text.size());
    u8_grapheme_breaks(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), breaks.data());
    while (offset > 0 && !breaks[offset]) --offset;
    return offset;
}

}  // namespace platform
