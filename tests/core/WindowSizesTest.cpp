#include <gtest/gtest.h>

#include "core/WindowSizes.h"

namespace {

namespace options = core::options;

// Larger and Smaller walk the listed sizes that fit the desktop, from a listed size or from one
// the player dragged the window to, and stop at either end.
TEST(WindowSizes, StepThroughTheListedSizesThatFitTheDesktop) {
    using options::WindowSize;
    struct Case { WindowSize now, desktop; int direction; WindowSize next; };
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}, 1, {1280, 800}},
        {{1280, 720}, {1920, 1080}, -1, {1024, 768}},
        {{1024, 768}, {1920, 1080}, -1, {1024, 768}},     // the smallest: stays
        {{1920, 1080}, {1920, 1080}, 1, {1920, 1080}},    // 1920 x 1200 does not fit
        {{1680, 1050}, {1920, 1080}, 1, {1920, 1080}},    // 1600 x 1200 is too tall: skipped
        {{1000, 700}, {1920, 1080}, 1, {1024, 768}},      // dragged by hand: the next listed one
        {{1000, 700}, {1920, 1080}, -1, {1000, 700}},
        {{2000, 1100}, {2560, 1440}, -1, {1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now.width << "x" << c.now.height << " " << c.direction);
        const WindowSize got = options::nextWindowSize(c.now, c.desktop, c.direction);
        EXPECT_EQ(got.width, c.next.width);
        EXPECT_EQ(got.height, c.next.height);
    }
}

}  // namespace
