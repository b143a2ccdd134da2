/*
 * Steps through, counts and cleans UTF-8 text by byte offset. wellFormedLength() checks a whole
 * code point for sequenceLength() and sanitized(). The boundary, stepping and counting functions
 * look only at continuation bytes, so their results match code points only in well-formed text,
 * which is what sanitized() returns.
 */
#include "platform/ui/Utf8.h"

#include <cstdint>

namespace platform::utf8 {
namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the well-formed code point at the start of s, or 0 if it is malformed
// (bad lead byte, missing continuation, overlong form, surrogate or beyond U+10FFFF).
std::size_t wellFormedLength(std::string_view s) {
    // Reads the first byte unchecked, so s must not be empty; both callers test that first.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return 1;
    std::size_t n;
    std::uint32_t cp;
    // C0 and C1 could only begin overlong forms of ASCII, so leaving them out here means the
    // overlong test below needs only the longer lengths.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
    } else return 0;
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (!isContinuation(s[i])) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) return 0;
    return n;
}

}  // namespace

std::size_t sequenceLength(std::string_view text) { return text.empty() ? 0 : wellFormedLength(text); }

bool isBoundary(std::string_view text, std::size_t offset) {
    // The range is tested first, so text[offset] is not read at or past the end.
    return offset == 0 || offset >= text.size() || !isContinuation(text[offset]);
}

std::size_t floorBoundary(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    while (offset > 0 && !isBoundary(text, offset)) --offset;
    return offset;
}

std::size_t previous(std::string_view text, std::size_t offset) {
    offset = floorBoundary(text, offset);
    if (offset == 0) return 0;
    // Steps off the boundary, then back over continuation bytes to the lead byte: in "a" followed
    // by C3 A9, offset 3 goes to 2 and then 1.
    --offset;
    while (offset > 0 && isContinuation(text[offset])) --offset;
    return offset;
}

std::size_t next(std::string_view text, std::size_t offset) {
    offset = floorBoundary(text, offset);
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && isContinuation(text[offset])) ++offset;
    return offset;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!isContinuation(c)) ++n;
    return n;
}

std::string sanitized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = wellFormedLength(text);
        if (n) out.append(text.substr(0, n));
        // Dropping one byte at a time lets decoding resume at the very next one: E2 41 loses E2
        // but keeps the 41. It also makes sure the loop ends.
        text.remove_prefix(n ? n : 1);
    }
    return out;
}

std::size_t prefixBytes(std::string_view text, std::size_t maxCodePoints) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < maxCodePoints && offset < text.size(); ++i) offset = next(text, offset);
    return offset;
}

}  // namespace platform::utf8
