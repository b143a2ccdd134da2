/*
 * Turns values into the text that commands print, and decides whether a printed text agrees with
 * an expected one. Vectors, angles, rotations and colours are all built from number(), so rounding
 * and the sign of zero are treated alike in each of them. matches() cuts both texts into words and
 * compares them pair by pair.
 */
#include "app/console/ConsoleFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace app {
namespace {

// An absolute bound, whatever the size of the numbers: 1 matches 1.00005, but 1000000 does not
// match 1000001.
constexpr double kTolerance = 1e-4;

std::optional<double> parseNumber(std::string_view word) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12abc" stays text instead of counting as 12.
    if (ec != std::errc{} || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

// Split on single spaces, so that a difference in blanks is a difference in words.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t from = 0;;) {
        const std::size_t space = s.find(' ', from);
        // Two blanks in a row give an empty word: "a  b" becomes "a", "" and "b".
        out.push_back(s.substr(from, space - from));
        if (space == std::string_view::npos) return out;
        from = space + 1;
    }
}

bool wordsMatch(std::string_view printed, std::string_view expected) {
    if (printed == expected) return true;
    const auto a = parseNumber(printed), b = parseNumber(expected);
    return a && b && std::fabs(*a - *b) <= kTolerance;
}

}  // namespace

std::string ConsoleFormat::number(float value) {
    if (value == 0) value = 0;  // no "-0"
    char buf[32];
    // Six digits turn 1234567 into "1.23457e+06"; a float in this form fits well inside 32
    // characters, so the error code is not looked at.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6).ptr);
}

std::string ConsoleFormat::vector(glm::vec3 v) { return number(v.x) + " " + number(v.y) + " " + number(v.z); }

std::string ConsoleFormat::angles(glm::vec3 degrees) {
    // Tests the printed text because the rounding in number() is what makes 359.9999 into "360";
    // 359.999 still prints as itself.
    for (int i = 0; i < 3; ++i)
        if (number(degrees[i]) == "360") degrees[i] = 0;
    return vector(degrees);
}

std::string ConsoleFormat::rotation(glm::quat q) {
    return number(q.x) + " " + number(q.y) + " " + number(q.z) + " " + number(q.w);
}

std::string ConsoleFormat::color(glm::vec4 c) {
    return number(c.r) + " " + number(c.g) + " " + number(c.b) + " " + number(c.a);
}

bool ConsoleFormat::matches(std::string_view printed, std::string_view expected) {
    if (printed == expected) return true;
    const auto a = words(printed), b = words(expected);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!wordsMatch(a[i], b[i])) return false;
    return true;
}

}  // namespace app
