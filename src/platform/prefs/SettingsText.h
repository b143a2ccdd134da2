#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefsValue.h"

namespace platform {

// The keys that live in the settings file rather than with the progress: those under one of its
// prefixes ("options.", ...), unless the value is a text with a control byte, which a line of
// the file cannot hold.
struct SettingsKeys {
    std::vector<std::string> prefixes;

    bool covers(std::string_view key) const;
    bool holds(std::string_view key, const PrefsValue& value) const;
};

// The text form of the settings file, for people to read and edit: pure functions, no disk.
//
//     # comments and blank lines are kept as they are
//     options.musicVolume = 80
//     keys.driving.throttle = 82
//
// One "key = value" a line. A value that reads as a whole number is an int, one that reads as a
// decimal number a float, anything else a text (the game's own rule for stored values then
// decides what a value of the wrong type means). Written back, every line stays where it was:
// an entry's value is brought up to date, or the line goes when its key has gone; lines that are
// not entries, or whose key is not the file's, are kept word for word. New keys follow in key
// order.
class SettingsText {
public:
    struct Parsed {
        PrefsMap entries;                  // the lines' values, a later line of a key winning
        std::vector<std::string> lines;    // every line as it was, to keep when written back
        std::vector<std::string> ignored;  // "line 3: ..." for each line that was not taken
    };
    static Parsed parse(std::string_view bytes, const SettingsKeys& keys);

    // The file for `entries` (only the keys it holds), keeping `lines` of the file as it was read.
    static std::string serialize(const std::vector<std::string>& lines, const PrefsMap& entries,
                                 const SettingsKeys& keys);

    // What a new file starts with.
    static constexpr std::string_view kHeader =
        "# Devriye's settings: one \"key = value\" a line (the keys are in the README's Settings\n"
        "# section). Edit them while the game is not running. A line the game cannot use is named\n"
        "# in its log and left as it is; a value it cannot use counts as that setting's default.\n";
};

// The settings file beside the progress: where it is, which keys it holds, and what it held when
// it was read (its lines are kept when it is written back; an unchanged file is not rewritten).
struct SettingsFilePlace {
    std::filesystem::path file;
    SettingsKeys keys;
    std::vector<std::string> lines;
    std::string onDisk;
};

}  // namespace platform
