/*
 * Turns a preferences map into checksummed text and back, working only on bytes in memory. Writing
 * builds the header and the entry lines in one string, then appends the CRC of all that precedes
 * it. Reading goes the other way round: it finds the last line, checks the CRC over the rest, and
 * only then splits the body into lines. The escaping helpers keep raw tabs and newlines out of
 * keys and texts, so the parser can split on those bytes without looking inside a value. A failure
 * at any line discards the entries read so far.
 */
#include "platform/prefs/PrefsFile.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr std::string_view kMagic = "devriye-prefs ";
constexpr std::string_view kChecksumWord = "crc32 ";
constexpr char kHex[] = "0123456789abcdef";

// Slicing-by-8 tables: table[0] is the classic byte table, table[k] advances k more zero bytes.
constexpr std::array<std::array<std::uint32_t, 256>, 8> makeCrcTables() {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // One step per bit, lowest bit first, which is why the register shifts right here and in
        // crc32.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Each row is built from the row before it and from t[0], so the loop above must have filled
    // t[0] completely first.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (int k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr auto kCrcTables = makeCrcTables();

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 if the bytes there are not one
// (overlong forms, surrogates, code points above U+10FFFF and cut sequences are all rejected).
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // The bounds test comes first, so a sequence cut off by the end of the string yields false
    // instead of a read past it. The lo and hi arguments narrow the second byte for the lead bytes
    // that need it.
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return k < s.size() && at(k) >= lo && at(k) <= hi;
    };
    const unsigned c = at(i);
    // 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation bytes, so
    // they all fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c == 0xE0) return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    // ED A0 80 would be U+D800, the first surrogate, hence the upper limit 0x9F.
    if (c == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0) return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    // F4 8F BF BF is U+10FFFF, the last code point, so a second byte of 0x90 or more is refused.
    if (c == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

// The output never holds a raw tab or newline, which serialize needs because those bytes separate
// its fields and lines. The bytes 61 09 FF, for example, come out as a\t\xff.
void appendEscaped(std::string& out, std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain printable ASCII goes out in runs.
        std::size_t run = i;
        while (run < s.size()) {
            const unsigned char c = static_cast<unsigned char>(s[run]);
            if (c < 0x20 || c >= 0x7F || c == '\\') break;
            ++run;
        }
        out.append(s.data() + i, run - i);
        i = run;
        if (i == s.size()) break;

        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default: break;
        }
        if (c >= 0x80) {
            if (const std::size_t n = utf8Length(s, i)) {
                out.append(s.data() + i, n);
                i += n;
                continue;
            }
        }
        // Other control bytes, 0x7F and bytes that start no valid sequence end up here. Only one
        // byte is consumed, so the next is judged afresh: C3 41 becomes \xc3A, and reading takes
        // exactly two digits, so the A is not swallowed.
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
        ++i;
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Replaces the content of `out`. When it returns false, `out` may hold the part decoded so far and
// must not be used.
bool unescape(std::string_view s, std::string& out) {
    const std::size_t first = s.find('\\');
    if (first == std::string_view::npos) {
        out.assign(s);
        return true;
    }
    out.assign(s.substr(0, first));
    s.remove_prefix(first);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // Here i is on the x, and both digits must lie inside the string: for \x4 the size
                // is 3 and i + 2 is 3, so it fails.
                if (i + 2 >= s.size()) return false;
                const int hi = hexDigit(s[i + 1]);
                const int lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                // Stops on the second digit; the loop's own increment then steps past it.
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

void appendFloat(std::string& out, float f) {
    char buf[32];
    if (std::isnan(f)) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        out += "nan:";
        // Written from the bits, highest digit first, so that the sign and payload of a NaN
        // survive, which the plain decimal form would not ensure.
        for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xF];
        return;
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    out.append(buf, r.ptr);
}

bool parseFloat(std::string_view s, float& f) {
    if (s.starts_with("nan:")) {
        // Four characters of prefix and exactly eight hex digits.
        if (s.size() != 12) return false;
        std::uint32_t bits = 0;
        const auto r = std::from_chars(s.data() + 4, s.data() + s.size(), bits, 16);
        if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return false;
        f = std::bit_cast<float>(bits);
        // A pattern that is an ordinary number is refused: nan:3f800000 would be 1.0, which has to
        // be written in decimal.
        return std::isnan(f);
    }
    const auto r = std::from_chars(s.data(), s.data() + s.size(), f);
    // from_chars also reads "nan"; only the bit-pattern form above is ever written.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && !std::isnan(f);
}

// The whole field must be one number in the range of int. "12x" stops before its end, and a value
// too large sets an error code, so both fail.
bool parseInt(std::string_view s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

std::string lineError(std::size_t line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

}  // namespace

std::uint32_t PrefsFile::crc32(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    // Starting from all ones makes leading zero bytes count; from zero they would leave the
    // register unchanged.
    std::uint32_t c = 0xFFFFFFFFu;
    const auto& t = kCrcTables;
    while (n >= 8) {
        // The word is put together byte by byte, so the result depends on neither the machine's
        // byte order nor the alignment of the data. The first byte uses t[7] because seven more
        // bytes follow it in the block, the last uses t[0].
        const std::uint32_t lo = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                      std::uint32_t(p[3]) << 24);
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][p[4]] ^
            t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
        p += 8;
        n -= 8;
    }
    while (n--) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    // Empty input gives 0. The nine bytes "123456789" take one block and one single-byte step and
    // give cbf43926.
    return c ^ 0xFFFFFFFFu;
}

std::string PrefsFile::serialize(const PrefsMap& entries) {
    std::string out;
    out.reserve(64 + entries.size() * 40);
    out += kMagic;
    out += std::to_string(kVersion);
    out += '\n';
    char buf[16];
    for (const auto& [key, value] : entries) {
        out += typeName(typeOf(value));
        out += '\t';
        appendEscaped(out, key);
        out += '\t';
        if (const int* i = std::get_if<int>(&value)) {
            const auto r = std::to_chars(buf, buf + sizeof buf, *i);
            out.append(buf, r.ptr);
        } else if (const float* f = std::get_if<float>(&value)) {
            appendFloat(out, *f);
        } else {
            appendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // Must be computed before the checksum word is appended: parse checks the bytes up to and
    // including the newline before that line.
    const std::uint32_t crc = crc32(out);
    out += kChecksumWord;
    // Always eight lower-case digits with leading zeros kept, the only form parse accepts.
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(crc >> shift) & 0xF];
    out += '\n';
    return out;
}

PrefsFile::Parsed PrefsFile::parse(std::string_view bytes) {
    Parsed result;
    // Empties the entries, so a caller that overlooks the error still gets no half-read map.
    const auto fail = [&](std::string error) {
        result.entries.clear();
        result.error = std::move(error);
        return result;
    };
    if (bytes.empty()) return fail("the file is empty");
    constexpr const char* kNoChecksum = "the file does not end with its checksum line; it was cut short or added to";
    if (bytes.back() != '\n') return fail(kNoChecksum);

    const std::size_t lastLineStart = [&] {
        // The search starts just before the final newline. For a file that is a single newline the
        // position wraps to npos, the newline finds itself, and the empty checksum line is refused
        // below.
        const std::size_t nl = bytes.rfind('\n', bytes.size() - 2);
        return nl == std::string_view::npos ? 0 : nl + 1;
    }();
    const std::string_view checksumLine = bytes.substr(lastLineStart, bytes.size() - 1 - lastLineStart);
    const std::string_view body = bytes.substr(0, lastLineStart);
    if (!checksumLine.starts_with(kChecksumWord) || checksumLine.size() != kChecksumWord.size() + 8)
        return fail(kNoChecksum);
    std::uint32_t stated = 0;
    {
        const std::string_view hex = checksumLine.substr(kChecksumWord.size());
        for (char c : hex)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return fail("the checksum line is malformed");
        // The result needs no check, since exactly eight hex digits were verified above and they
        // fit 32 bits.
        std::from_chars(hex.data(), hex.data() + hex.size(), stated, 16);
    }
    // Comes before any line is read, so an error with a line number means the bytes match their
    // checksum but the content is not acceptable.
    if (crc32(body) != stated) return fail("checksum mismatch");

    std::size_t lineNo = 0;
    std::size_t pos = 0;
    std::string key;
    std::string text;
    while (pos < body.size()) {
        const std::size_t end = body.find('\n', pos);  // body ends with '\n', so this is found
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;

        if (lineNo == 1) {
            if (!line.starts_with(kMagic)) return fail("not a preferences file (no header line)");
            const std::string_view version = line.substr(kMagic.size());
            // Compared as text, so "01" is as unknown as "2".
            if (version != std::to_string(kVersion))
                return fail("unknown format version \"" + std::string(version) + "\"");
            continue;
        }

        const std::size_t tab1 = line.find('\t');
        // Without the test, tab1 + 1 would wrap to 0 when there is no tab, and the search would
        // start over from the beginning of the line.
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos)
            return fail(lineError(lineNo, "not a type, key and value separated by tabs"));
        const std::string_view type = line.substr(0, tab1);
        const std::string_view value = line.substr(tab2 + 1);
        if (!unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), key))
            return fail(lineError(lineNo, "bad escape in the key"));

        PrefsValue parsed;
        if (type == "int") {
            int v = 0;
            if (!parseInt(value, v)) return fail(lineError(lineNo, "bad integer"));
            parsed = v;
        } else if (type == "float") {
            float v = 0.0f;
            if (!parseFloat(value, v)) return fail(lineError(lineNo, "bad float"));
            parsed = v;
        } else if (type == "text") {
            if (!unescape(value, text)) return fail(lineError(lineNo, "bad escape in the text"));
            // The text is moved out to avoid a copy; the fresh string below gives the next text
            // line a known starting state.
            parsed = std::move(text);
            text = std::string();
        } else {
            return fail(lineError(lineNo, "unknown type \"" + std::string(type) + "\""));
        }
        // The file is sorted, so each entry goes at the end; a key given twice leaves the size.
        const std::size_t before = result.entries.size();
        result.entries.emplace_hint(result.entries.end(), key, std::move(parsed));
        if (result.entries.size() == before) return fail(lineError(lineNo, "the key appears twice"));
    }
    // Reached when the file is nothing but a checksum line: "crc32 00000000" matches, because the
    // CRC of an empty body is 0.
    if (lineNo == 0) return fail("not a preferences file (no header line)");
    return result;
}

}  // namespace platform
