/*
 * Splits the argument part of a console line into words and converts them on demand. The
 * constructor records each word as a pair of offsets into the line, which lets rest return the
 * original text with its blanks. The line and the usage text are held as views, so both must stay
 * alive while a handler runs.
 */
#include "app/console/ConsoleArgs.h"

#include <charconv>
#include <cmath>

#include "app/console/ConsoleError.h"

namespace app {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

// from_chars takes no leading '+', which people write.
std::string_view withoutPlus(std::string_view s) {
    // "+5" becomes "5". "+-5" and a lone "+" are left whole, so from_chars still rejects them.
    return s.size() > 1 && s.front() == '+' && s[1] != '-' ? s.substr(1) : s;
}

}  // namespace

ConsoleArgs::ConsoleArgs(std::string_view line, std::string_view usage) : line_(line), usage_(usage) {
    for (std::size_t i = 0; i < line.size();) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !isBlank(line[end])) ++end;
        words_.push_back({i, end});
        i = end;
    }
}

std::string_view ConsoleArgs::operator[](std::size_t i) const {
    // A missing argument shows the usage line instead of reading past the words.
    if (i >= words_.size()) usageError();
    return line_.substr(words_[i].begin, words_[i].end - words_[i].begin);
}

std::string_view ConsoleArgs::rest(std::size_t i) const {
    if (i == 0) return line_;
    // In "a  b" the first word ends at 1, so rest(1) starts at 2 and gives " b", with the second
    // blank kept.
    const std::size_t afterSeparator = i - 1 < words_.size() ? words_[i - 1].end + 1 : line_.size();
    return afterSeparator < line_.size() ? line_.substr(afterSeparator) : std::string_view{};
}

void ConsoleArgs::requireCount(std::size_t min, std::size_t max) const {
    if (words_.size() < min || words_.size() > max) usageError();
}

int ConsoleArgs::integer(std::size_t i) const {
    const std::string_view word = withoutPlus((*this)[i]);
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec == std::errc::result_out_of_range) throw ConsoleError(quoted(word) + " is out of the integer range");
    // The end check refuses words that merely begin with a number: "1.5" stops at the '.' and
    // "12x" at the 'x'.
    if (ec != std::errc{} || end != word.data() + word.size())
        throw ConsoleError(quoted((*this)[i]) + " is not a whole number");
    return value;
}

float ConsoleArgs::number(std::size_t i) const {
    const std::string_view word = withoutPlus((*this)[i]);
    float value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan", so isfinite has to turn them away. A value too large
    // for a float, such as 1e50, ends here too.
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        throw ConsoleError(quoted((*this)[i]) + " is not a number");
    return value;
}

void ConsoleArgs::usageError() const { throw ConsoleError("usage: " + std::string(usage_)); }

}  // namespace app
