/*
 * Follows a sound source's own playback position rather than any audible output. build() defines a
 * two-second clip and puts one source in a scene; the tests then step frames and read time() and
 * isPlaying(). The position advances by real time multiplied by pitch, so the game's time scale
 * has no effect on it.
 */
#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundSource.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class SoundSourceTest : public testsupport::EngineFixture {
protected:
    SoundSource* source = nullptr;

    void build(const char* clip, bool loop = false, bool playOnAwake = false) {
        AudioClips::define("test.twoSeconds", 2);
        load([&](Scene& s) {
            source = &s.create("Siren").add<SoundSource>();
            // The fields are set while the scene is being built, so playOnAwake is already in
            // place when the source is activated.
            source->clip = clip;
            source->loop = loop;
            source->playOnAwake = playOnAwake;
        });
    }
};

TEST(SoundSourceVolume, ClampsEverySet) {
    struct Case {
        float set, read;
    };
    const Case cases[] = {{0.5f, 0.5f}, {1.3f, 1}, {-0.3f, 0}, {0, 0}, {1, 1}};
    SoundSource s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        s.setVolume(c.set);
        EXPECT_FLOAT_EQ(s.volume(), c.read);
    }
}

TEST_F(SoundSourceTest, PlaysFromTheStartInRealTimeAndStopsAtTheEnd) {
    build("test.twoSeconds");
    source->setPitch(2);
    source->play();
    engine.time().setTimeScale(0);  // a paused game still sounds
    frames(30, 1.0f / 60);
    // 30 frames are 0.5 s, which at pitch 2 moves the position by 1 s.
    EXPECT_NEAR(source->time(), 1, 1e-4f);
    source->play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(source->playCount(), 2u);
    frames(59, 1.0f / 60);  // 1.97 s of the 2 s clip at pitch 2 ...
    EXPECT_TRUE(source->isPlaying());
    frames(2, 1.0f / 60);  // ... and past its end
    EXPECT_FALSE(source->isPlaying());
    // 61 frames at pitch 2 would reach 2.03 s, but the position stops at the clip's length.
    EXPECT_FLOAT_EQ(source->time(), 2);
}

TEST_F(SoundSourceTest, LoopsWrapAndUnknownClipsPlayUntilStopped) {
    build("test.twoSeconds", true);
    source->play();
    frames(1, 2.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    source->clip = "test.neverDefined";
    source->loop = false;
    source->play();
    // An undefined clip has no known length, so even ten seconds without looping do not end it;
    // only stop() does.
    frames(10, 1);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
    build("test.twoSeconds", true, true);
    EXPECT_TRUE(source->isPlaying());
    frames(1, 0.5f);
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();  // an inactive source does not play
    EXPECT_FALSE(source->isPlaying());
    source->object().setActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Reactivation starts the clip again instead of resuming at the 0.5 s reached before.
    EXPECT_FLOAT_EQ(source->time(), 0);
}

}  // namespace
