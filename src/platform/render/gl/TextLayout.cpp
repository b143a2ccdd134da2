/*
 * Turns UTF-8 text into textured quads in three stages: lines() splits it into measured lines,
 * blockTop() and lineLeft() place them by the anchor, and layout() walks a pen along each one.
 * Measuring and drawing both go through decode() and the atlas's advances, so the widths used for
 * wrapping and aligning match what is drawn. Advances are in the atlas's baked size and are
 * multiplied by scale() to reach the style's size.
 */
#include "platform/render/gl/TextLayout.h"

#include "platform/render/gl/UiAtlas.h"

namespace platform {
namespace {

// Both helpers rely on the anchors being numbered row by row, three to a row: value 5 is column 2,
// row 1, so middle right.
int column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

char32_t TextLayout::decode(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character. The caller must keep `at` inside the text.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || at + extra >= s.size()) {
        ++at;
        return 0xfffd;
    }
    // The mask keeps the lead byte's payload: for C5 9F, C5 & 1F is 5, and (5 << 6) | 1F gives
    // U+015F.
    char32_t cp = extra == 0 ? b : (b & (0x3f >> extra));
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh. Each path moves `at` forward, which ends the callers' loops.
            ++at;
            return 0xfffd;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3f);
    }
    at += extra + 1;
    return cp;
}

float TextLayout::scale() const { return style_.size / UiAtlas::kBakeSize; }
float TextLayout::lineHeight() const { return atlas_.lineHeight() * scale(); }

float TextLayout::width(std::string_view text) const {
    float w = 0;
    for (std::size_t at = 0; at < text.size();)
        if (const UiAtlas::Glyph* g = atlas_.glyph(decode(text, at), style_.bold)) w += g->advance;
    return w * scale();
}

// The lines are views into `text`, which must outlive them.
std::vector<TextLayout::Line> TextLayout::lines(std::string_view text, float maxWidth) const {
    std::vector<Line> out;
    std::size_t start = 0;
    // The <= lets an empty text, or one ending in a newline, still yield a final empty line.
    while (start <= text.size()) {
        const std::size_t newline = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        // Greedy wrapping at spaces; a word longer than the line stays whole on its own line.
        while (style_.wrap && width(paragraph) > maxWidth) {
            std::size_t cut = std::string_view::npos;
            for (std::size_t space = paragraph.find(' '); space != std::string_view::npos;
                 space = paragraph.find(' ', space + 1)) {
                // The first space is taken even when too far along, so an overlong word ends
                // there. At 10 a character and a limit of 55, "aa bb cc" cuts at the second space
                // (50) and leaves "cc".
                if (width(paragraph.substr(0, space)) > maxWidth && cut != std::string_view::npos) break;
                cut = space;
            }
            if (cut == std::string_view::npos) break;
            out.push_back({paragraph.substr(0, cut), width(paragraph.substr(0, cut))});
            // The space at the cut belongs to neither line.
            paragraph.remove_prefix(cut + 1);
        }
        out.push_back({paragraph, width(paragraph)});
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return out;
}

float TextLayout::lineLeft(const Line& line, const UiRect& rect) const {
    switch (column(style_.anchor)) {
        case 0: return rect.x;
        // Each line is centred by its own width; one wider than the rectangle sticks out equally
        // on both sides.
        case 1: return rect.x + (rect.width - line.width) * 0.5f;
        default: return rect.x + rect.width - line.width;
    }
}

float TextLayout::blockTop(std::size_t lineCount, const UiRect& rect) const {
    const float height = lineHeight() * static_cast<float>(lineCount);
    switch (row(style_.anchor)) {
        case 0: return rect.y;
        case 1: return rect.y + (rect.height - height) * 0.5f;
        default: return rect.y + rect.height - height;
    }
}

std::vector<TextLayout::Quad> TextLayout::layout(std::string_view text, const UiRect& rect) const {
    std::vector<Quad> quads;
    const std::vector<Line> ls = lines(text, rect.width);
    const float k = scale();
    float top = blockTop(ls.size(), rect);
    for (const Line& line : ls) {
        float pen = lineLeft(line, rect);
        const float baseline = top + atlas_.ascent() * k;
        for (std::size_t at = 0; at < line.text.size();) {
            const UiAtlas::Glyph* g = atlas_.glyph(decode(line.text, at), style_.bold);
            if (!g) continue;
            // Glyphs without ink, such as the space, make no quad but still move the pen.
            if (g->x1 > g->x0)
                quads.push_back({pen + g->x0 * k, baseline + g->y0 * k, pen + g->x1 * k, baseline + g->y1 * k, g->u0,
                                 g->v0, g->u1, g->v1});
            pen += g->advance * k;
        }
        top += lineHeight();
    }
    return quads;
}

UiRect TextLayout::caret(std::string_view text, std::size_t bytes, const UiRect& rect) const {
    const Line line{text, width(text)};
    // The whole text's width sets the left edge, so the caret follows the anchor. `bytes` should
    // fall between characters, since a split one is measured as bad bytes.
    const float x = lineLeft(line, rect) + width(text.substr(0, std::min(bytes, text.size())));
    return {x, blockTop(1, rect), 0, lineHeight()};
}

}  // namespace platform
