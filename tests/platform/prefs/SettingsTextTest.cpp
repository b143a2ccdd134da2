// The settings file's text: hand-written lines read tolerantly, and written back with every line
// a person put there kept in its place.
#include "platform/prefs/SettingsText.h"

#include <gtest/gtest.h>

namespace {

using platform::PrefsMap;
using platform::SettingsKeys;
using platform::SettingsText;

// A key belongs to the settings by its prefix alone; "coin" has neither.
const SettingsKeys kKeys{{"options.", "keys."}};

TEST(SettingsText, ValuesAreTypedByHowTheyReadAndOtherLinesAreNamed) {
    // The text mixes spaced and unspaced "=", outer blanks, a carriage return and a last line
    // without a newline.
    const SettingsText::Parsed p = SettingsText::parse(
        "# my settings\n"
        "\n"
        "options.musicVolume = 40\n"
        "  options.gain=0.5  \r\n"
        "options.effectsVolume = loud\n"
        "just words\n"
        "coin = 999999\n"
        "options.musicVolume = 60",
        kKeys);
    EXPECT_EQ(
        p.entries,
        (PrefsMap{{"options.musicVolume", 60}, {"options.gain", 0.5f}, {"options.effectsVolume", std::string("loud")}}))
        << "a later line of a key wins; progress keys are never taken from this file";
    EXPECT_EQ(p.ignored, (std::vector<std::string>{"line 6: \"just words\" is not \"key = value\"",
                                                   "line 7: \"coin\" is not a setting"}));
    // All eight lines are kept, the ignored ones too, since serialize() needs them to write the
    // file back.
    EXPECT_EQ(p.lines.size(), 8u);
}

TEST(SettingsText, WritingBackKeepsEveryLineInPlaceAndAddsNewKeysAtTheEnd) {
    const std::string hand =
        "# volumes\n"
        "options.musicVolume = 40   \n"
        "just words\n"
        "options.uiScale = 120\n"
        "coin = 999999\n";
    const SettingsText::Parsed p = SettingsText::parse(hand, kKeys);
    // Against the text above, this changes musicVolume, lacks uiScale and brings three new keys.
    const PrefsMap now{
        {"options.musicVolume", 70}, {"options.quality", 2}, {"keys.driving.brake", 81}, {"options.gain", 1.0f}};
    // The new keys follow in key order, not in the order listed above, and the rewritten line
    // loses its trailing blanks.
    EXPECT_EQ(SettingsText::serialize(p.lines, now, kKeys),
              "# volumes\n"
              "options.musicVolume = 70\n"
              "just words\n"
              "coin = 999999\n"
              "keys.driving.brake = 81\n"
              "options.gain = 1.0\n"
              "options.quality = 2\n")
        << "uiScale's line goes with its key; a float stays a float";
    // Had gain been written as plain 1, it would come back as an int and the maps would differ.
    const SettingsText::Parsed again = SettingsText::parse(SettingsText::serialize(p.lines, now, kKeys), kKeys);
    EXPECT_EQ(again.entries, now);
}

TEST(SettingsText, ATextALineCannotHoldStaysWithTheProgress) {
    // None of these would survive the trip: outer blanks are trimmed, a newline splits the line,
    // and 80 and 1.5 come back as numbers.
    for (const char* text : {" padded", "two\nlines", "80", "1.5"})
        EXPECT_FALSE(kKeys.holds("options.name", std::string(text))) << '"' << text << '"';
    EXPECT_TRUE(kKeys.holds("options.name", std::string("loud")));
    EXPECT_TRUE(kKeys.holds("keys.driving.handbrake.pad", std::string())) << "a place left empty";
    const PrefsMap empty{{"keys.driving.handbrake.pad", std::string()}};
    const std::string file = SettingsText::serialize({}, empty, kKeys);
    // An empty text is written with nothing after the "=", not even a space, and reads back as an
    // empty text, not as a missing key.
    EXPECT_EQ(file, "keys.driving.handbrake.pad =\n");
    EXPECT_EQ(SettingsText::parse(file, kKeys).entries, empty);
    EXPECT_FALSE(kKeys.holds("coin", 5));
}

}  // namespace
