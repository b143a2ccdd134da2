// Cluster boundaries against lines of Unicode's GraphemeBreakTest.txt for emoji ZWJ sequences,
// modifiers and regional indicators ("÷" a break, "×" none), spelled as code points.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Graphemes.h"

namespace {

using platform::Graphemes;

std::string encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// "÷ 1F1E6 × 1F1E7 ÷ 1F1E8 ÷": the UTF-8 text and the byte offsets of every break inside it.
struct Line {
    std::string text;
    std::vector<std::size_t> breaks;
};

Line parse(const std::string& written) {
    Line line;
    std::istringstream in(written);
    for (std::string token; in >> token;) {
        if (token == "÷") line.breaks.push_back(line.text.size());
        else if (token != "×") line.text += encode(static_cast<char32_t>(std::stoul(token, nullptr, 16)));
    }
    return line;
}

TEST(Graphemes, BoundariesFollowTheUnicodeTestLinesForEmojiAndFlags) {
    // clang-format off
    const char* const lines[] = {
        "÷ 1F1E6 × 1F1E7 ÷ 1F1E8 ÷",                     // three regional indicators: a pair and one
        "÷ 1F1E6 × 1F1E7 ÷ 1F1E8 × 1F1E9 ÷",             // two flags
        "÷ 0061 ÷ 1F1E6 × 1F1E7 ÷ 1F1E8 ÷ 0062 ÷",
        "÷ 1F1E6 × 1F1E7 × 200D ÷ 1F1E8 ÷ 0062 ÷",
        "÷ 1F1E6 × 200D ÷ 1F1E7 × 1F1E8 ÷ 0062 ÷",
        "÷ 1F476 × 1F3FF ÷ 1F476 ÷",                     // baby with a skin tone, then a baby
        "÷ 1F6D1 × 200D × 1F6D1 ÷",                      // two pictographs joined
        "÷ 0061 × 200D ÷ 1F6D1 ÷",                       // a letter does not join a pictograph
        "÷ 2701 × 200D × 2701 ÷",
        "÷ 1F476 × 1F3FF × 0308 × 200D × 1F476 × 1F3FF ÷",
        "÷ 1F468 × 200D × 1F469 × 200D × 1F467 ÷",       // a family
        "÷ 2764 × FE0F × 200D × 1F525 ÷",                // heart on fire
        "÷ 0067 × 0308 ÷ 0131 ÷",                        // g with a diaeresis, then dotless i
    };
    // clang-format on
    for (const char* written : lines) {
        SCOPED_TRACE(written);
        const Line line = parse(written);
        std::vector<std::size_t> found;
        for (std::size_t offset = 0; offset <= line.text.size(); ++offset)
            if (Graphemes::floorBoundary(line.text, offset) == offset) found.push_back(offset);
        EXPECT_EQ(found, line.breaks);
    }
}

}  // namespace
