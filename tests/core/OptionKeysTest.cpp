#include <optional>

#include <gtest/gtest.h>

#include "core/OptionKeys.h"
#include "core/QualityPresets.h"
#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace options = core::options;

// The stored percents become the buses' gains: full while unset, and a hand-edited value out of
// range is held to 0..100 rather than amplifying or inverting the sound.
TEST(OptionVolumes, StoredPercentsBecomeBusGains) {
    struct Case {
        std::optional<int> stored;
        float gain;
    };
    const Case cases[] = {{std::nullopt, 1.0f}, {40, 0.4f}, {0, 0.0f}, {250, 1.0f}, {-5, 0.0f}};
    for (const Case& c : cases) {
        platform::PrefsStore prefs;
        if (c.stored) prefs.writeInt(options::kMusicVolume, *c.stored);
        const platform::BusGains gains = options::busGains(prefs);
        EXPECT_FLOAT_EQ(gains.music, c.gain) << c.stored.value_or(-1);
        EXPECT_FLOAT_EQ(gains.effects, 1.0f) << c.stored.value_or(-1);
    }
}

// A bus gain scales what the mixer plays and leaves the volume a script set as it was.
TEST(OptionVolumes, BusGainScalesTheMixAndKeepsTheScriptsVolume) {
    platform::SoundSource music, horn;
    music.bus = platform::SoundBus::Music;
    music.setVolume(0.3f);
    horn.setVolume(0.8f);
    const platform::BusGains gains{0.5f, 0.2f};
    EXPECT_FLOAT_EQ(music.mixedVolume(gains), 0.06f);
    EXPECT_FLOAT_EQ(horn.mixedVolume(gains), 0.4f);
    EXPECT_FLOAT_EQ(music.volume(), 0.3f);
    EXPECT_FLOAT_EQ(horn.volume(), 0.8f);
    horn.mute = true;
    EXPECT_FLOAT_EQ(horn.mixedVolume(gains), 0.0f);
}

// Every option the panel can set survives a restart: written, the store closed as the game
// closes it, opened again from the same directory, and read back through the option's reader.
TEST(Options, EveryOptionRoundTripsThroughARestart) {
    // Whichever end of its range is not the default, so a read that fell back to it would show.
    auto other = [](const options::IntOption& o) { return o.defaultValue == o.high ? o.low : o.high; };
    prefs_test::TempDir dir;
    {
        platform::PrefsStore prefs(dir.path());
        for (const options::IntOption& o : options::kIntOptions) prefs.writeInt(o.key, other(o));
        ASSERT_TRUE(prefs.close());
    }
    platform::PrefsStore reopened(dir.path());
    for (const options::IntOption& o : options::kIntOptions) {
        SCOPED_TRACE(o.key);
        EXPECT_EQ(options::value(reopened, o.key), other(o));
    }
    options::resetAll(reopened);
    for (const options::IntOption& o : options::kIntOptions)
        EXPECT_EQ(options::value(reopened, o.key), o.defaultValue) << o.key;
}

// A step stays in the option's range, and a hand-edited value outside it reads as its edge.
TEST(Options, StepsAndStoredValuesKeepToTheRange) {
    platform::PrefsStore prefs;
    EXPECT_EQ(options::value(prefs, options::kUiScale), 100);
    EXPECT_EQ(options::step(prefs, options::kUiScale, 55), 150);
    EXPECT_EQ(options::step(prefs, options::kUiScale, -100), 75);
    prefs.writeInt(options::kUiScale, 400);
    EXPECT_EQ(options::value(prefs, options::kUiScale), 150);
    prefs.writeInt(options::kQuality, 9);
    EXPECT_EQ(options::qualityPreset(prefs).quality, options::QualityHigh);
}

}  // namespace
