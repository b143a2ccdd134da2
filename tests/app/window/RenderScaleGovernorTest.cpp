#include <gtest/gtest.h>

#include "app/window/RenderScaleGovernor.h"

namespace {

using app::RenderScaleGovernor;

// Frames whose cost follows the pixel count, as a software renderer's does: `fullCost` seconds
// at scale 1 plus `fixedCost` that no scale changes (the game, the UI).
float settle(RenderScaleGovernor& g, double fullCost, double fixedCost, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        const double s = g.scale();
        g.update(fixedCost + fullCost * s * s, 60);
    }
    return g.scale();
}

TEST(RenderScaleGovernor, HoldsTheTargetWithTheLargestScaleThatFits) {
    struct Case {
        double fullCost, fixedCost;
        float low, high;
    };
    // clang-format off
    const Case cases[] = {
        {0.008, 0.002, 1.0f, 1.0f},    // fits at full size: stays there
        {0.030, 0.002, 0.6f, 0.75f},   // 30 ms at full size: comes down until the frame fits
        {0.200, 0.002, 0.5f, 0.5f},    // hopeless: the floor, no lower
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fullCost * 1000 << " ms at full size");
        RenderScaleGovernor g;
        const float s = settle(g, c.fullCost, c.fixedCost);
        EXPECT_GE(s, c.low);
        EXPECT_LE(s, c.high);
        if (s > RenderScaleGovernor::kMinimum) {
            EXPECT_LE(c.fixedCost + c.fullCost * s * s, 1.0 / 60);
        }
    }
}

// A quality preset's floor holds however slow the frames are, and a raised floor lifts the scale
// at once rather than waiting for the frames to allow it.
TEST(RenderScaleGovernor, KeepsToTheFloorItIsGiven) {
    RenderScaleGovernor g;
    g.setLowest(0.85f);
    EXPECT_FLOAT_EQ(settle(g, 0.200, 0.002), 0.85f);
    g.setLowest(0.5f);
    EXPECT_FLOAT_EQ(settle(g, 0.200, 0.002), 0.5f);
    g.setLowest(0.7f);
    EXPECT_FLOAT_EQ(g.scale(), 0.7f);
}

TEST(RenderScaleGovernor, ComesBackUpWhenTheLoadGoesAndDoesNotFlutterMeanwhile) {
    RenderScaleGovernor g;
    settle(g, 0.040, 0.001);
    const float low = g.scale();
    ASSERT_LT(low, 1.0f);
    // Steady load: once settled, the scale stays put.
    int changes = 0;
    float last = g.scale();
    for (int i = 0; i < 600; ++i) {
        g.update(0.001 + 0.040 * g.scale() * g.scale(), 60);
        if (g.scale() != last) ++changes;
        last = g.scale();
    }
    EXPECT_LE(changes, 1);
    EXPECT_EQ(settle(g, 0.005, 0.001), 1.0f);
}

}  // namespace
