#include <optional>

#include <gtest/gtest.h>

#include "core/OptionKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"

namespace {

namespace options = core::options;

// The stored percents become the buses' gains: full while unset, and a hand-edited value out of
// range is held to 0..100 rather than amplifying or inverting the sound.
TEST(OptionVolumes, StoredPercentsBecomeBusGains) {
    struct Case { std::optional<int> stored; float gain; };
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

}  // namespace
