// The one rule for a stored setting: unset or of another type reads as the default, never 0; an
// int out of range is held to it (or, for values without an order, is the default); a bad value
// is logged once.
#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/StoredSetting.h"
#include "platform/system/Log.h"

namespace {

using platform::PrefsValue;
using platform::StoredSetting;

// The default equals the upper end, so 101 and a wrong type both read as 100; only the log line
// tells them apart, "using 100" against "using its default 100".
constexpr StoredSetting kVolume{"options.volume", 100, 0, 100};
// The last argument marks values without an order: 512 gives the default 82, where an ordered
// setting would be held to 511.
constexpr StoredSetting kKey{"keys.drive.go", 82, 0, 511, false};

// Takes the lines logged since the last call and drops those of other parts. Taking uses them up,
// so a bare call clears the log before a check.
std::vector<std::string> settingsLog() {
    std::vector<std::string> lines;
    for (std::string& line : platform::Log::takeNew())
        if (line.starts_with("settings: ")) lines.push_back(std::move(line));
    return lines;
}

TEST(StoredSetting, WrongTypesReadAsTheDefaultAndOutOfRangeIsHeldOrDefaulted) {
    struct Case {
        const StoredSetting* setting;
        // Empty means the key is never written, which is how the unset case differs from a stored
        // 0.
        std::optional<PrefsValue> stored;
        int used;
        const char* logged;  // "" for no line
    };
    // clang-format off
    const Case cases[] = {
        {&kVolume, std::nullopt, 100, ""},
        {&kVolume, PrefsValue{40}, 40, ""},
        {&kVolume, PrefsValue{0}, 0, ""},
        {&kVolume, PrefsValue{100}, 100, ""},
        {&kVolume, PrefsValue{101}, 100, "settings: options.volume holds 101, outside 0..100; using 100"},
        {&kVolume, PrefsValue{-1}, 0, "settings: options.volume holds -1, outside 0..100; using 0"},
        {&kVolume, PrefsValue{std::string("loud")}, 100,
         "settings: options.volume holds a text, not a whole number; using its default 100"},
        {&kVolume, PrefsValue{0.5f}, 100, "settings: options.volume holds a float, not a whole number; using its default 100"},
        {&kKey, PrefsValue{0}, 0, ""},
        {&kKey, PrefsValue{511}, 511, ""},
        {&kKey, PrefsValue{512}, 82, "settings: keys.drive.go holds 512, outside 0..511; using its default 82"},
        {&kKey, PrefsValue{std::string("W")}, 82, "settings: keys.drive.go holds a text, not a whole number; using its default 82"},
    };
    // clang-format on
    settingsLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new store for each case keeps an earlier case's value from standing in for an unset
        // one.
        platform::PrefsStore prefs;
        if (c.stored)
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // The write call is chosen by the type held, so a float or a text reaches the
                    // store as such and is not turned into an int first.
                    if constexpr (std::is_same_v<V, int>) prefs.writeInt(c.setting->key, v);
                    else if constexpr (std::is_same_v<V, float>) prefs.writeFloat(c.setting->key, v);
                    else prefs.writeText(c.setting->key, v);
                },
                *c.stored);
        EXPECT_EQ(c.setting->read(prefs), c.used);
        const std::vector<std::string> log = settingsLog();
        // Tests the first character: "" starts with the terminating zero, so no line is expected.
        if (*c.logged) {
            // Comparing the whole list also fails on a second line.
            EXPECT_EQ(log, std::vector<std::string>{c.logged});
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST(StoredSetting, ABadValueIsLoggedOnceHoweverOftenItIsRead) {
    platform::PrefsStore prefs;
    prefs.writeInt("options.once", 900);
    // The default 5 lies inside the range, so reading 10 for 900 shows the value was held to the
    // end, not defaulted.
    const StoredSetting once{"options.once", 5, 0, 10};
    settingsLog();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(once.read(prefs), 10);
    // This call also empties the log, so the count after the second bad value starts from zero.
    EXPECT_EQ(settingsLog().size(), 1u);
    prefs.writeInt("options.once", -900);  // another bad value is said again
    for (int i = 0; i < 3; ++i) EXPECT_EQ(once.read(prefs), 0);
    EXPECT_EQ(settingsLog().size(), 1u);
}

}  // namespace
