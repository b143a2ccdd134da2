#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Byte-offset helpers for UTF-8 text. Offsets are clamped to the text; a boundary is an offset
// that does not fall inside a code point's continuation bytes.

bool isBoundary(std::string_view text, std::size_t offset);
// The nearest boundary at or before offset.
std::size_t floorBoundary(std::string_view text, std::size_t offset);
// The boundary before / after the code point at offset (offset itself at either end).
std::size_t previous(std::string_view text, std::size_t offset);
std::size_t next(std::string_view text, std::size_t offset);
// Code points in the text.
std::size_t length(std::string_view text);
// The text with every malformed sequence dropped, so it is safe to edit by code point.
std::string sanitized(std::string_view text);
// The byte length of the well-formed code point at the start of text, or 0 when it is malformed
// or text is empty.
std::size_t sequenceLength(std::string_view text);
// The byte length of the first maxCodePoints code points.
std::size_t prefixBytes(std::string_view text, std::size_t maxCodePoints);

}  // namespace platform::utf8
