#include <gtest/gtest.h>

#include "app/window/FramePacer.h"

namespace {

using app::FramePacer;

constexpr double kFrame = 1.0 / 60;

// Runs frames of the same facts from `from` to `to` seconds; counts those drawn and those resting.
struct Frames {
    int frames = 0, drawn = 0, resting = 0;
};
Frames run(FramePacer& pacer, double from, double to, FramePacer::Facts facts) {
    Frames r;
    for (double t = from; t < to - 1e-9; t += kFrame) {
        facts.now = t;
        const FramePacer::Decision d = pacer.decide(facts);
        ++r.frames;
        r.drawn += d.draw;
        r.resting += d.resting;
        if (d.resting) {
            EXPECT_TRUE(facts.garage) << "only the garage rests, at " << t;
        }
    }
    return r;
}

TEST(FramePacer, TheUntouchedGarageDrawsEverySecondFrameAtRestAndInputWakesItAtOnce) {
    FramePacer pacer;
    const FramePacer::Facts garage{.garage = true};
    const Frames worked = run(pacer, 0, FramePacer::kRestAfter, garage);
    EXPECT_EQ(worked.drawn, worked.frames) << "every frame until it has rested a while";
    EXPECT_EQ(worked.resting, 0);

    const Frames idle = run(pacer, FramePacer::kRestAfter, FramePacer::kRestAfter + 2, garage);
    EXPECT_NEAR(idle.drawn, idle.frames / 2, 1);
    EXPECT_EQ(idle.resting, idle.frames);

    FramePacer::Facts touched = garage;
    touched.now = FramePacer::kRestAfter + 2;
    touched.input = true;
    const FramePacer::Decision woken = pacer.decide(touched);
    EXPECT_TRUE(woken.draw);
    EXPECT_FALSE(woken.resting) << "full scale on the frame of the input";
    const Frames after = run(pacer, touched.now + kFrame, touched.now + 1, garage);
    EXPECT_EQ(after.drawn, after.frames);
    EXPECT_EQ(after.resting, 0);

    // A screenshot or a new window size shows on its own frame, rest or not.
    run(pacer, touched.now + 1, touched.now + 1 + FramePacer::kRestAfter + 1, garage);
    FramePacer::Facts shot = garage;
    shot.changed = true;
    for (int i = 0; i < 2; ++i) {
        shot.now = touched.now + 5 + i * kFrame;
        EXPECT_TRUE(pacer.decide(shot).draw);
    }
}

TEST(FramePacer, OutsideTheGarageAMovingWorldDrawsEveryFrameWithoutInput) {
    FramePacer pacer;
    const Frames r = run(pacer, 0, 10, {});
    EXPECT_EQ(r.drawn, r.frames);
    EXPECT_EQ(r.resting, 0);
}

// Over a frozen world only a frame that may look different draws: the freeze settles, then each
// kind of change draws again, and nothing else does but the rare refresh.
TEST(FramePacer, AFrozenWorldDrawsOnlyWhenThePictureMayChange) {
    struct Case {
        const char* what;
        FramePacer::Facts facts;
        bool drawsEveryFrame;
    };
    // clang-format off
    const Case cases[] = {
        {"a key, a click or a resize event", {.input = true, .frozen = true}, true},
        {"a screenshot or a new scene", {.changed = true, .frozen = true}, true},
        {"a pulsing focus ring or a caret", {.animated = true, .frozen = true}, true},
        {"nothing", {.frozen = true}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer;
        run(pacer, 0, 1, {});
        const Frames settling = run(pacer, 1, 1 + FramePacer::kSettleSeconds, {.frozen = true});
        EXPECT_EQ(settling.drawn, settling.frames) << "the frames that show the freeze itself";
        const Frames still = run(pacer, 1 + FramePacer::kSettleSeconds, 5, {.frozen = true});
        EXPECT_LE(still.drawn, static_cast<int>((5 - 1 - FramePacer::kSettleSeconds) / FramePacer::kStillRefresh) + 1);
        EXPECT_GE(still.drawn, 1) << "a refresh now and then";
        const Frames r = run(pacer, 5, 6, c.facts);
        if (c.drawsEveryFrame) {
            EXPECT_EQ(r.drawn, r.frames);
        } else {
            EXPECT_LE(r.drawn, static_cast<int>(1 / FramePacer::kStillRefresh) + 1);
        }
    }
}

// A world that moves again after a freeze draws every frame at once.
TEST(FramePacer, TheWorldMovingAgainDrawsEveryFrame) {
    FramePacer pacer;
    run(pacer, 0, 3, {.frozen = true});
    const Frames thawed = run(pacer, 3, 4, {});
    EXPECT_EQ(thawed.drawn, thawed.frames);
}

}  // namespace
