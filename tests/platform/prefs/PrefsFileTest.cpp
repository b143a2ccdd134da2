// The preferences file's text form: exact round trips of any bytes and any float, independence
// from the locale, and detection of every damage a crash or a disk can do to it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

using platform::PrefsFile;
using platform::PrefsMap;
using prefs_test::sameEntries;

// The checksum covers the whole body, its last newline included, and is written as eight
// lower-case hex digits padded with zeros. It gives a wrong body a right checksum, so that parse
// has to judge the lines themselves. A body that isn't empty must end in a newline, or the crc32
// line would run on from its last line.
std::string withChecksum(const std::string& body) {
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", PrefsFile::crc32(body));
    return body + "crc32 " + crc + "\n";
}

// Well-formed UTF-8 (RFC 3629): what the file must be, whatever the values hold.
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A
        // continuation byte such as 0x80, or a 0xFF, fits no pattern and gives 0, which is refused
        // below.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        // The mask strips the length bits, and each continuation byte then adds six more. For E2
        // 82 AC the value goes 0x2, 0x82, 0x20AC.
        std::uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // Indexed by n, which is 1 to 4 here. C0 80 decodes to 0, below the 0x80 that two bytes
        // need, so it is overlong; ED A0 80 gives 0xD800, a surrogate; F4 90 80 80 gives 0x110000,
        // past the last code point.
        const std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

// clang-format off
const std::string kNaughty[] = {
    "",
    "\t",
    "\n",
    "\r\n",
    "\\",
    "\\n",
    "\\x41",
    "\\\\t",
    "\"quoted\" 'single'",
    std::string("nul\0inside", 10),
    std::string(1, '\0'),
    "\x7f",
    "\xff\xfe",
    "\xc0\x80",          // overlong NUL
    "\xed\xa0\x80",      // a surrogate
    "\xf4\x90\x80\x80",  // above U+10FFFF
    "\xe2\x82",          // cut sequence at the end
    "\xe2\x82 and on",
    "ı İ ş ğ ü ö ç Ş Ğ Ü Ö Ç",
    "\xf0\x9f\x9a\x93 \xf0\x9f\x9a\xa8",
    "\xef\xbb\xbf" "BOM",
    "crc32 00000000",
    "devriye-prefs 1",
    "text\tk\tv\ncrc32 12345678",
    "trailing space ",
    " ",
    allBytes(),
};
// clang-format on

TEST(PrefsFile, AnyBytesInKeysAndTextsComeBackIdentical) {
    PrefsMap entries;
    int n = 0;
    for (const std::string& s : kNaughty) {
        entries[prefs_test::numbered("value ", n)] = s;
        entries[s] = n;  // the same bytes as a key
        ++n;
    }
    entries["megabyte"] = randomBytes(1 << 20, 7);

    const std::string file = PrefsFile::serialize(entries);
    EXPECT_TRUE(isUtf8(file));
    // The only control bytes left are the line ends and the two field tabs of each entry.
    std::size_t tabs = 0;
    for (char c : file) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative, count as
        // below 0x20 and fail the test.
        ASSERT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f);
        tabs += c == '\t';
    }
    // Two for each entry: 27 strings stored twice and the megabyte make 55 entries, so 110 tabs. A
    // raw tab let through from a key or a text would raise the count.
    EXPECT_EQ(tabs, 2 * entries.size());

    const PrefsFile::Parsed parsed = PrefsFile::parse(file);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(sameEntries(entries, parsed.entries));
}

TEST(PrefsFile, EveryFloatComesBackBitForBit) {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.1f,
                                 1.0f / 3.0f,
                                 8.0f,
                                 -12.5f,
                                 16777217.0f,
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::bit_cast<float>(0x7fc00000u),
                                 std::bit_cast<float>(0xffc00001u),
                                 std::bit_cast<float>(0x7f800001u)};  // a signalling NaN
    std::mt19937 rng(42);
    // Random bit patterns rather than random numbers, so that all exponents are likely to turn up;
    // about 1 in 256, some 390 here, are infinities or NaNs.
    for (int i = 0; i < 100000; ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));

    PrefsMap entries;
    for (std::size_t i = 0; i < values.size(); ++i) entries[prefs_test::numbered("f", i)] = values[i];
    const PrefsFile::Parsed parsed = PrefsFile::parse(PrefsFile::serialize(entries));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // sameEntries compares floats by their bits. With == a lost sign on -0.0 would pass, and a NaN
    // that came back intact would fail.
    EXPECT_TRUE(sameEntries(entries, parsed.entries));
}

TEST(PrefsFile, ReadsAsPlainTextLines) {
    const PrefsMap entries = {{"coin", 50000},
                              {"CamberNew", -3.25f},
                              {"tutorialTextKeyName", std::string("34 ABC 12")},
                              {"a\tb", std::string("x\\y\nz")}};
    // Entries are expected in byte order of their keys, not in the order given above: upper case
    // sorts first, so CamberNew comes before a\tb and coin. A tab, newline or backslash inside a
    // key or text appears as a two-character escape.
    const std::string body =
        "devriye-prefs 1\n"
        "float\tCamberNew\t-3.25\n"
        "text\ta\\tb\tx\\\\y\\nz\n"
        "int\tcoin\t50000\n"
        "text\ttutorialTextKeyName\t34 ABC 12\n";
    EXPECT_EQ(PrefsFile::serialize(entries), withChecksum(body));
    EXPECT_EQ(PrefsFile::crc32("123456789"), 0xCBF43926u);  // the CRC-32 check value
}

TEST(PrefsFile, TheLocaleChangesNothing) {
    const PrefsMap entries = {{"CamberNew", 3.5f}, {"CamberNew2", -1234.5f}, {"coin", 50000}, {"tiny", 1e-7f}};
    const std::string inC = PrefsFile::serialize(entries);

    prefs_test::TurkishLocale turkish;
    if (!turkish.active()) GTEST_SKIP() << "the tr_TR.UTF-8 locale is not installed and could not be generated";
    // A new stream takes the global C++ locale, so this proves that the switch took effect;
    // otherwise the checks below could pass without testing anything.
    std::ostringstream probe;
    probe << 3.5;
    ASSERT_EQ(probe.str(), "3,5") << "the Turkish locale should write a decimal comma";

    EXPECT_EQ(PrefsFile::serialize(entries), inC);
    EXPECT_NE(inC.find("\tCamberNew\t3.5\n"), std::string::npos);
    EXPECT_NE(inC.find("\tcoin\t50000\n"), std::string::npos);
    const PrefsFile::Parsed parsed = PrefsFile::parse(inC);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(sameEntries(entries, parsed.entries));
}

PrefsMap smallStore() {
    return {{"coin", 50000}, {"CamberNew", 1.5f}, {"tutorialTextKeyName", std::string("34 ABC 12")}};
}

TEST(PrefsFile, EveryChangedByteIsDetected) {
    const std::string good = PrefsFile::serialize(smallStore());
    for (std::size_t i = 0; i < good.size(); ++i) {
        // No mask is zero, so the byte really changes: 0x01 touches one bit, 0x20 swaps the case
        // of a letter, 0x80 leaves ASCII and 0xFF inverts everything. The loop also runs over the
        // checksum line, so any hex letter there must be refused in upper case.
        for (unsigned flip : {0x01u, 0x20u, 0x80u, 0xFFu}) {
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ flip);
            SCOPED_TRACE(testing::Message() << "byte " << i << " xor " << flip);
            EXPECT_FALSE(PrefsFile::parse(bad).ok());
        }
    }
}

TEST(PrefsFile, EveryCutIsDetected) {
    const std::string good = PrefsFile::serialize(smallStore());
    // The longest cut, size - 1, drops just the final newline, and that alone must make the file
    // invalid.
    for (std::size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "cut to " << n << " of " << good.size() << " bytes");
        EXPECT_FALSE(PrefsFile::parse(good.substr(0, n)).ok());
    }
    // Everything up to the checksum is intact here, so parse must also insist that nothing follows
    // it.
    EXPECT_FALSE(PrefsFile::parse(good + "int\tx\t1\n").ok());  // a line after the checksum
    EXPECT_FALSE(PrefsFile::parse(good + good).ok());
}

// Bodies whose checksum is right but whose lines are not what serialize writes.
struct SyntaxCase {
    const char* body;
    const char* error;
};
// clang-format off
const SyntaxCase kSyntaxCases[] = {
    {"", "no header"},
    {"devriye-prefs 2\n", "unknown format version \"2\""},
    {"prefs 1\nint\tcoin\t5\n", "not a preferences file"},
    {"devriye-prefs 1\nint\tcoin\n", "line 2: not a type, key and value"},
    {"devriye-prefs 1\nint\tcoin\t5\t6\n", "line 2: not a type, key and value"},
    {"devriye-prefs 1\nbool\tcoin\t1\n", "line 2: unknown type \"bool\""},
    {"devriye-prefs 1\nint\tcoin\t12x\n", "line 2: bad integer"},
    {"devriye-prefs 1\nint\tcoin\t\n", "line 2: bad integer"},
    {"devriye-prefs 1\nint\tcoin\t2147483648\n", "line 2: bad integer"},
    {"devriye-prefs 1\nint\tcoin\t+5\n", "line 2: bad integer"},
    {"devriye-prefs 1\nfloat\tc\t3,5\n", "line 2: bad float"},
    {"devriye-prefs 1\nfloat\tc\tnan\n", "line 2: bad float"},
    {"devriye-prefs 1\nfloat\tc\tnan:7fc0\n", "line 2: bad float"},
    {"devriye-prefs 1\nfloat\tc\t1e999\n", "line 2: bad float"},
    {"devriye-prefs 1\ntext\tk\ta\\qb\n", "line 2: bad escape in the text"},
    {"devriye-prefs 1\ntext\tk\tends with \\\n", "line 2: bad escape in the text"},
    {"devriye-prefs 1\ntext\tk\t\\x4\n", "line 2: bad escape in the text"},
    {"devriye-prefs 1\ntext\tk\\z\tv\n", "line 2: bad escape in the key"},
    {"devriye-prefs 1\nint\tcoin\t1\nint\tcoin\t2\n", "line 3: the key appears twice"},
    {"devriye-prefs 1\nint\tcoin\t1\nfloat\tcoin\t2\n", "line 3: the key appears twice"},
};
// clang-format on

TEST(PrefsFile, MalformedLinesAreRejectedWithTheirLineNumber) {
    for (const SyntaxCase& c : kSyntaxCases) {
        SCOPED_TRACE(c.body);
        const PrefsFile::Parsed parsed = PrefsFile::parse(withChecksum(c.body));
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        EXPECT_TRUE(parsed.entries.empty());
    }
    // The same helper with a well-formed body gives no error, which shows that the failures above
    // come from the bodies and not from the checksum added to them.
    EXPECT_EQ(PrefsFile::parse(withChecksum("devriye-prefs 1\nint\tcoin\t5\n")).error, "");
}

TEST(PrefsFile, DamageIsNamedInWords) {
    const std::string good = PrefsFile::serialize(smallStore());
    std::string flipped = good;
    // The header takes bytes 0 to 15, so byte 20 is the last letter of the first entry's type:
    // float becomes floau. The error must still be the checksum's and not an unknown type, so the
    // checksum has to be judged before the lines.
    flipped[20] ^= 0x01;
    EXPECT_EQ(PrefsFile::parse(flipped).error, "checksum mismatch");
    EXPECT_EQ(PrefsFile::parse("").error, "the file is empty");
    EXPECT_NE(PrefsFile::parse(good.substr(0, good.size() - 3)).error.find("cut short"), std::string::npos);
}

}  // namespace
