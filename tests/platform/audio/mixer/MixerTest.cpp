/*
 * Renders the mixer into memory and measures the samples. A test submits the voices that should be
 * sounding, mixFor pulls a number of frames, and Output measures loudness, tone and where the
 * sound ends. The horn tests use a synthesised clip at the output rate; the last test uses a short
 * ramp whose sample values show the playback position directly.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/mixer/ClipSynthesiser.h"
#include "platform/audio/mixer/Mixer.h"

namespace {

using platform::Mixer;

constexpr int kRate = 48000;

struct Output {
    std::vector<float> left;
    // The range excludes `to` and must not be empty, since the sum is divided by its length.
    double rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += left[i] * left[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    }
    // A tone changes sign about twice per cycle, so the ratio of two counts over equal windows
    // gives the ratio of their pitches. Zero counts as positive.
    int signChanges(std::size_t from, std::size_t to) const {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) n += (left[i - 1] < 0) != (left[i] < 0);
        return n;
    }
    // Returns 0 for complete silence too, the same as for a sound in the first frame alone.
    std::size_t lastSound() const {
        for (std::size_t i = left.size(); i-- > 0;)
            if (left[i] != 0) return i;
        return 0;
    }
};

Output mixFor(Mixer& m, int frames) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
    m.mix(stereo.data(), frames);
    Output o;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "mono clips play the same on both sides";
        o.left.push_back(stereo[2 * i]);
    }
    return o;
}

// The horn is the game's own clip, as the window plays it.
class HornMix : public ::testing::Test {
protected:
    // The order of these members matters: the mixer must exist before the horn is added to it.
    Mixer mixer{kRate};
    int horn = mixer.addClip("horn", platform::ClipSynthesiser(kRate).synthesise("horn", 0.8f), kRate);
    int length = static_cast<int>(std::lround(0.8 * kRate));

    // Voice 1 is used every time, and the start point 0.0 makes each call begin at the start of
    // the horn.
    Output play(float volume, float pitch, float listener, int frames) {
        mixer.setMasterVolume(listener);
        const Mixer::VoiceRequest r{1, horn, volume, pitch, false, 0.0};
        mixer.submit({&r, 1});
        return mixFor(mixer, frames);
    }
};

TEST_F(HornMix, VolumeScalesTheOutputAndListenerVolumeZeroSilencesIt) {
    const Output full = play(1, 1, 1, length);
    const Output half = play(0.5f, 1, 1, length);
    const Output muted = play(1, 1, 0, length);
    // Without this floor a silent mix would make the ratio below meaningless.
    ASSERT_GT(full.rms(0, length), 0.05);
    EXPECT_NEAR(half.rms(0, length) / full.rms(0, length), 0.5, 1e-3);
    EXPECT_EQ(muted.rms(0, length), 0);
}

TEST_F(HornMix, PitchRaisesTheToneAndShortensTheClip) {
    const Output normal = play(1, 1, 1, length + 100);
    const Output doubled = play(1, 2, 1, length + 100);
    // At double pitch the horn lasts half its length, so the window ends 1000 frames before that
    // and both counts cover sound only: 18200 of 19200 frames.
    const int window = length / 2 - 1000;
    EXPECT_NEAR(static_cast<double>(doubled.signChanges(0, window)) / normal.signChanges(0, window), 2.0, 0.15);
    EXPECT_NEAR(static_cast<double>(normal.lastSound()), length - 1, 2);
    EXPECT_NEAR(static_cast<double>(doubled.lastSound()), length / 2.0, 2);
    EXPECT_FALSE(mixer.sounding(1)) << "a one-shot stops at its end";
}

TEST(Mixer, LoopsWrapStartPointsHoldAndDroppedVoicesStop) {
    Mixer m(1000);
    std::vector<float> ramp(100);
    for (int i = 0; i < 100; ++i) ramp[i] = static_cast<float>(i) / 100.0f;
    const int clip = m.addClip("ramp", ramp, 1000);

    // 0.05 s at 1000 frames a second is frame 50, so the first sample is 0.5. Fifty frames later
    // the ramp wraps to 0, and output frame 149 is its last sample, 0.99.
    Mixer::VoiceRequest looped{7, clip, 1, 1, true, 0.05};  // starts half-way in
    m.submit({&looped, 1});
    Output o = mixFor(m, 150);
    EXPECT_FLOAT_EQ(o.left[0], 0.5f);
    EXPECT_FLOAT_EQ(o.left[50], 0.0f) << "wrapped to the start";
    EXPECT_FLOAT_EQ(o.left[149], 0.99f);

    looped.startAt = -1;  // the next frame's request keeps the voice where it is
    m.submit({&looped, 1});
    // The ramp had just ended, so the next sample is its first, 0. A restart at the old start
    // point would give 0.5 instead.
    EXPECT_FLOAT_EQ(mixFor(m, 1).left[0], 0.0f);
    EXPECT_TRUE(m.sounding(7));

    // Each submit names the full set of voices, so an empty one stops the loop.
    m.submit({});
    EXPECT_FALSE(m.sounding(7));
    EXPECT_EQ(mixFor(m, 10).rms(0, 10), 0);
}

}  // namespace
