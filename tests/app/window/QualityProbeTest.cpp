#include <gtest/gtest.h>

#include "app/window/QualityProbe.h"
#include "core/OptionKeys.h"

namespace {

namespace options = core::options;

// The first frames are left out and a stray stall does not decide: the median of the measured
// frames picks the preset, and the probe says nothing before it has them all.
TEST(QualityProbe, ChoosesByTheMedianOfTheMeasuredFrames) {
    struct Case {
        double typical;
        int quality;
    };
    const Case cases[] = {{0.008, options::QualityHigh}, {0.020, options::QualityMedium}, {0.060, options::QualityLow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typical);
        app::QualityProbe probe;
        for (int i = 0; i < app::QualityProbe::kSkipped; ++i) EXPECT_EQ(probe.take(1.0), options::QualityNotMeasured);
        int got = options::QualityNotMeasured;
        for (int i = 0; i < app::QualityProbe::kMeasured; ++i) {
            EXPECT_EQ(got, options::QualityNotMeasured);
            got = probe.take(i % 5 == 0 ? 0.5 : c.typical);  // a stall every fifth frame
        }
        EXPECT_EQ(got, c.quality);
        EXPECT_DOUBLE_EQ(probe.measured(), c.typical);
    }
}

}  // namespace
