/*
 * Checks the camber caption as text: a float becomes degrees with one decimal, and the Turkish
 * flag puts a comma in place of the point.
 */
#include <gtest/gtest.h>

#include "garage/CamberReadout.h"

namespace {

TEST(CamberReadout, OneDecimalDegreesWithTheLanguagesDecimalMark) {
    struct Case {
        float degrees;
        bool turkish;
        const char* caption;
    };
    // clang-format off
    const Case cases[] = {
        {-3.5f, false, "-3.5°"}, {-3.5f, true, "-3,5°"}, {15, false, "15.0°"},
        {0.04f, false, "0.0°"},  {-0.04f, true, "0,0°"},  // no "-0.0" for a value just below zero
        {2.26f, false, "2.3°"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // 2.26 has to round to 2.3, not be cut to 2.2.
        EXPECT_EQ(garage::CamberReadout::caption(c.degrees, c.turkish), c.caption);
    }
}

}  // namespace
