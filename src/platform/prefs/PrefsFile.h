#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace platform {

// The text form of the preferences file: pure functions, no disk.
//
//     devriye-prefs 1
//     float<TAB>CamberNew<TAB>-3.25
//     int<TAB>coin<TAB>50000
//     text<TAB>tutorialTextKeyName<TAB>34 ABC 12
//     crc32 09201a6d
//
// A header line with the format version, one entry per line sorted by key, then the CRC-32 of
// every byte before the checksum line. Keys and texts may hold any bytes: backslash, tab, newline,
// carriage return, the other control bytes and every byte that is not part of well-formed UTF-8
// are written as \\ \t \n \r \xHH, so the file is valid UTF-8 text and a value comes back byte
// for byte. Floats are written in the shortest decimal form that reads back to the same float
// (NaN as its bit pattern, "nan:7fc00000"), never through the process locale.
class PrefsFile {
public:
    static constexpr int kVersion = 1;

    static std::string serialize(const PrefsMap& entries);

    struct Parsed {
        PrefsMap entries;
        std::string error;  // empty when the bytes are a complete, undamaged file
        bool ok() const { return error.empty(); }
    };

    // Rejects anything that is not exactly what serialize writes: a wrong checksum, a missing
    // checksum line (a file cut short), an unknown version, a malformed line, a key given twice.
    // The error says what was wrong, in words fit for a log line.
    static Parsed parse(std::string_view bytes);

    // CRC-32 (IEEE 802.3, as zlib computes it).
    static std::uint32_t crc32(std::string_view bytes);
};

}  // namespace platform
