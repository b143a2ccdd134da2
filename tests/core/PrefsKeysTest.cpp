// Key family names: prefix, then the number in decimal without leading zeros.
#include <gtest/gtest.h>

#include "core/PrefsKeys.h"

namespace {

using core::keys::keyFamily;

// The expected keys are written out in full instead of being built from the prefix, so a changed
// prefix constant fails here just as a changed number format does. Zero must still print a digit,
// and 2147483647 is the largest 32-bit int.
TEST(PrefsKeys, FamilyKeysAreThePrefixAndThePlainNumber) {
    const struct {
        std::string_view prefix;
        int n;
        const char* key;
    } cases[] = {
        {core::keys::kColorN, 7, "ColorN7"},
        {core::keys::kLevelN, 12, "LevelN12"},
        {core::keys::kCheckpointN, 21, "CheckpointN21"},
        {core::keys::kLevelN, 1, "LevelN1"},
        {core::keys::kLightColorsN, 13, "LightColorsN13"},
        {core::keys::kWheelN, 10, "WheelN10"},
        {core::keys::kSpoilerN, 0, "SpoilerN0"},
        {core::keys::kStickerN, 2147483647, "StickerN2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(keyFamily(c.prefix, c.n), c.key);
    }
}

}  // namespace
