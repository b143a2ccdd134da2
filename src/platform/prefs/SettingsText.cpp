/*
 * Converts between the lines of a settings file and typed values, keeping no state between calls.
 * parse() keeps each raw line and types the values of those whose key is covered; serialize()
 * walks such lines again and puts the current values in their places. Both find keys through
 * entryKey, so they agree on what an entry is. SettingsKeys::holds tries a text on valueOf first,
 * which keeps out texts that would come back as numbers.
 */
#include "platform/prefs/SettingsText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "platform/system/SettingsFile.h"

namespace platform {
namespace {

std::string_view trim(std::string_view s) { return SettingsFile::trimmed(s); }

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// count as below 0x20.
bool hasControlByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Each conversion has to use up the whole text, so "80" is an int, "0.5" a float and "80%" a text.
// A whole number too big for an int, such as 3000000000, falls through to float; "inf" and "nan"
// parse as floats but fail isfinite and stay texts.
PrefsValue valueOf(std::string_view text) {
    const char* end = text.data() + text.size();
    int i = 0;
    if (auto r = std::from_chars(text.data(), end, i); r.ec == std::errc{} && r.ptr == end) return i;
    float f = 0;
    if (auto r = std::from_chars(text.data(), end, f); r.ec == std::errc{} && r.ptr == end && std::isfinite(f))
        return f;
    return std::string(text);
}

std::string textOf(const PrefsValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, *f);
        std::string out(buf, r.ptr);
        // A float that prints as a whole number would read back as an int.
        if (out.find_first_of(".en") == std::string::npos) out += ".0";
        return out;
    }
    return std::get<std::string>(value);
}

// "key = value", or "key =" for an empty text.
std::string entryLine(std::string_view key, const PrefsValue& value) {
    const std::string text = textOf(value);
    return std::string(key) + (text.empty() ? " =" : " = " + text) + '\n';
}

// The key of an entry line, or nothing for a comment, a blank line or one without " = ".
std::string_view entryKey(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == '#') return {};
    const auto eq = t.find('=');
    return eq == std::string_view::npos ? std::string_view() : trim(t.substr(0, eq));
}

}  // namespace

bool SettingsKeys::covers(std::string_view key) const {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return key.starts_with(p); });
}

// The text "80" is refused because its line would read back as the int 80. An empty text passes,
// since neither conversion in valueOf accepts it.
bool SettingsKeys::holds(std::string_view key, const PrefsValue& value) const {
    if (!covers(key)) return false;
    const std::string* text = std::get_if<std::string>(&value);
    // A text must read back as the same text: not a number, nothing a line loses.
    return !text ||
           (!hasControlByte(*text) && trim(*text) == *text && std::holds_alternative<std::string>(valueOf(*text)));
}

SettingsText::Parsed SettingsText::parse(std::string_view bytes, const SettingsKeys& keys) {
    Parsed out;
    int number = 0;
    while (!bytes.empty()) {
        const auto nl = bytes.find('\n');
        const std::string_view line = bytes.substr(0, nl);
        // A final newline adds no empty line, and a last line without one is still taken.
        bytes = nl == std::string_view::npos ? std::string_view() : bytes.substr(nl + 1);
        ++number;
        out.lines.emplace_back(line);
        const std::string_view t = trim(line);
        if (t.empty() || t.front() == '#') continue;
        const std::string_view key = entryKey(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (key.empty()) {
            out.ignored.push_back(where + "\"" + std::string(t) + "\" is not \"key = value\"");
        } else if (!keys.covers(key)) {
            out.ignored.push_back(where + "\"" + std::string(key) + "\" is not a setting");
        } else {
            // Only the first '=' splits, so "a = b=c" gives the text "b=c".
            const std::string_view value = trim(t.substr(t.find('=') + 1));
            out.entries.insert_or_assign(std::string(key), valueOf(value));
        }
    }
    return out;
}

std::string SettingsText::serialize(const std::vector<std::string>& lines, const PrefsMap& entries,
                                    const SettingsKeys& keys) {
    std::string out;
    std::set<std::string, std::less<>> written;
    for (const std::string& line : lines) {
        const std::string_view key = entryKey(line);
        if (key.empty() || !keys.covers(key)) {
            out += line + '\n';
            continue;
        }
        const auto it = entries.find(key);
        // When a key has two lines, its current value goes where the first one was and the second
        // is dropped.
        if (it == entries.end() || !keys.holds(key, it->second) || written.contains(key)) continue;
        out += entryLine(key, it->second);
        written.emplace(key);
    }
    for (const auto& [key, value] : entries)
        if (keys.holds(key, value) && !written.contains(key)) out += entryLine(key, value);
    return out;
}

}  // namespace platform
