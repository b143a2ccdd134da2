/*
 * Synthesises each of the game's clips at one sample rate and measures the samples, then checks
 * that a fixed list of names is present among the clips. Nothing is played.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/mixer/ClipSynthesiser.h"

namespace {

TEST(GameClips, EveryClipIsSynthesisedAudibleInRangeAndExactlyItsRegisteredLength) {
    constexpr int kRate = 22050;
    const platform::ClipSynthesiser synth(kRate);
    // Registration has to come before the AudioClips lookup below, which would otherwise depend on
    // another test having run first.
    core::registerGameClips();
    for (const core::GameClip& c : core::gameClips()) {
        SCOPED_TRACE(std::string(c.name));
        const std::vector<float> s = synth.synthesise(c.name, c.seconds);
        // The length is rounded to the nearest sample: 0.8 s would need 17640.
        EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(c.seconds * kRate)));
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 1.0f);
        const auto defined = platform::AudioClips::find(c.name);
        ASSERT_TRUE(defined);
        EXPECT_FLOAT_EQ(defined->seconds, c.seconds);
    }
    // An unknown name yields no samples at all, not a second of silence.
    EXPECT_TRUE(synth.synthesise("nosuchclip", 1.0f).empty());
}

TEST(GameClips, TheGameFindsEveryNameItPlays) {
    // The list is kept by hand, so a newly played name must be added here to be covered.
    for (const char* name :
         {"siren1", "siren2", "buzzer1", "buzzer2", "radio", "indicator", "horn", "whistle", "handcuffs", "click",
          "tick", "cash", "notEnough", "engine", "screech", "checkpoint", "finish", "music"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::any_of(core::gameClips().begin(), core::gameClips().end(),
                                [&](const core::GameClip& c) { return c.name == name; }));
    }
}

}  // namespace
