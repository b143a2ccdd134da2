#include <gtest/gtest.h>

#include "vehicle/ChaseFollowRule.h"

using vehicle::chaseFollowStep;
using vehicle::FollowView;

// One step each; the boundary rows are the point (the rate is chosen by the distance before the
// step, and a step past 6.25 is cut back in the same frame).
TEST(ChaseFollowRule, OneStepFromEachBand) {
    struct Case {
        float d, h;
        bool gas, brake;
        float dt;
        float dAfter, hAfter;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {5.0f, 1.71f, true, false, 0.1f, 5.15f, 1.71f},    // gas, d <= 5.6: 1.5 per second
        {5.6f, 1.71f, true, false, 0.1f, 5.75f, 1.71f},    // equal to 5.6 still takes 1.5
        {5.8f, 1.71f, true, false, 0.1f, 5.9f, 1.71f},     // 1.0
        {6.15f, 1.71f, true, false, 0.1f, 6.2f, 1.71f},    // 0.5
        {6.2f, 1.71f, true, false, 0.4f, 6.25f, 1.71f},    // 0.25 would pass 6.25: cut back
        {6.3f, 1.71f, true, false, 0.1f, 6.25f, 1.71f},    // above 6.25 gas adds nothing, cut back
        {6.0f, 1.0f, false, false, 0.1f, 5.93f, 1.02f},    // released: in at 0.7, height up 0.2
        {5.7f, 1.71f, false, false, 1.0f, 5.6f, 1.71f},    // never nearer than 5.6
        {5.6f, 1.0f, false, true, 0.1f, 5.6f, 1.07f},      // brake: d held at 5.6; 0.2 + 0.5 height
        {6.0f, 1.0f, true, true, 0.1f, 6.0f, 1.05f},       // gas + brake: +0.05 -0.05, height 0.5
        {5.6f, 1.7f, false, true, 0.1f, 5.6f, 1.71f},      // height capped at 1.71
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " h " << c.h << " gas " << c.gas << " brake " << c.brake);
        const FollowView v = chaseFollowStep({c.d, c.h}, c.gas, c.brake, c.dt);
        EXPECT_NEAR(v.distance, c.dAfter, 1e-4);
        EXPECT_NEAR(v.height, c.hAfter, 1e-4);
    }
}

TEST(ChaseFollowRule, HoldingGasSettlesAt625AndReleasingReturnsTo56) {
    FollowView v{5.0f, 1.71f};
    for (int i = 0; i < 60 * 10; ++i) v = chaseFollowStep(v, true, false, 1.0f / 60);
    EXPECT_FLOAT_EQ(v.distance, 6.25f);
    for (int i = 0; i < 60 * 10; ++i) v = chaseFollowStep(v, false, false, 1.0f / 60);
    EXPECT_FLOAT_EQ(v.distance, 5.6f);
    EXPECT_FLOAT_EQ(v.height, 1.71f);
}

TEST(ChaseFollowRule, ZeroFrameTimeChangesNothingInsideTheBands) {
    const FollowView v = chaseFollowStep({5.9f, 1.5f}, true, true, 0.0f);
    EXPECT_FLOAT_EQ(v.distance, 5.9f);
    EXPECT_FLOAT_EQ(v.height, 1.5f);
}
