#pragma once
#include <string_view>
#include <vector>

#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace platform {

class UiAtlas;

// Places the glyphs of a UTF-8 text in a rectangle: lines break at '\n' and, when wrapping, at
// the last space that fits; the block of lines is aligned by its anchor. Pixels, y down.
class TextLayout {
public:
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    struct Style {
        float size = 40;  // pixels from the top of a line's capitals to the bottom of its descenders
        bool bold = false;
        TextAnchor anchor = TextAnchor::UpperLeft;
        bool wrap = true;
    };

    TextLayout(const UiAtlas& atlas, Style style) : atlas_(atlas), style_(style) {}

    std::vector<Quad> layout(std::string_view text, const UiRect& rect) const;
    // The pen position after the first `bytes` bytes of a one-line text laid out in rect: where
    // an input field's caret goes. y is the top of the line, height the line's.
    UiRect caret(std::string_view text, std::size_t bytes, const UiRect& rect) const;
    // The width of a text laid out as one line.
    float width(std::string_view text) const;
    float lineHeight() const;

    // The next code point of UTF-8 text from `at`, which moves past it (U+FFFD for bad bytes).
    static char32_t decode(std::string_view text, std::size_t& at);

private:
    struct Line {
        std::string_view text;
        float width;
    };
    std::vector<Line> lines(std::string_view text, float maxWidth) const;
    float scale() const;
    float lineLeft(const Line& line, const UiRect& rect) const;
    float blockTop(std::size_t lineCount, const UiRect& rect) const;

    const UiAtlas& atlas_;
    Style style_;
};

}  // namespace platform
