// A frame time that is no number, negative or absurd is replaced before it reaches a clock, so
// one bad frame cannot stop the clocks or leave them at infinity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/time/Time.h"

namespace {

using platform::Time;

TEST(Time, AFrameTimeIsHeldToZeroUpToAMinuteBeforeAnyClockSeesIt) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float given, counted;
    };
    const Case cases[] = {{0.5f, 0.5f}, {30.0f, 30.0f}, {60.0f, 60.0f}, {61.0f, 60.0f},       {1e30f, 60.0f},
                          {inf, 60.0f}, {-1.0f, 0.0f},  {-inf, 0.0f},   {std::nanf(""), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Time time;
        time.beginFrame(c.given);
        EXPECT_EQ(time.unscaledDeltaTime(), c.counted);
        EXPECT_EQ(time.unscaledTime(), c.counted);
        EXPECT_EQ(time.deltaTime(), std::min(c.counted, Time::kMaxFrame));
        // The clocks go on counting ordinary frames afterwards.
        time.beginFrame(0.25f);
        EXPECT_NEAR(time.unscaledTime(), c.counted + 0.25, 1e-6);
        EXPECT_NEAR(time.time(), std::min(c.counted, Time::kMaxFrame) + 0.1, 1e-6);
        EXPECT_TRUE(std::isfinite(time.stepFraction()));
    }
}

}  // namespace
