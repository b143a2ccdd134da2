#pragma once
#include <cstddef>
#include <string_view>

namespace platform {

// Where user-perceived characters (grapheme clusters, by Unicode's extended rules) begin in UTF-8
// text, so a cut never splits a joined emoji (👨‍👩‍👧), a flag pair (🇹🇷), a skin tone or an accent
// from its letter. The rules come from libunistring's u8_grapheme_breaks.
class Graphemes {
public:
    // The last cluster boundary at or before `offset` (clamped to the text); 0 and text.size()
    // are boundaries. Malformed bytes count as clusters of their own.
    static std::size_t floorBoundary(std::string_view text, std::size_t offset);
};

}  // namespace platform
