#include <gtest/gtest.h>

#include "core/WindowSizes.h"

namespace {

namespace options = core::options;

// Larger and Smaller walk the listed sizes that fit the desktop, from a listed size or from one
// the player dragged the window to, and stop at either end.
TEST(WindowSizes, StepThroughTheListedSizesThatFitTheDesktop) {
    using options::WindowSize;
    struct Case {
        WindowSize now, desktop;
        int direction;
        WindowSize next;
    };
    // clang-format off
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
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now.width << "x" << c.now.height << " " << c.direction);
        const WindowSize got = options::nextWindowSize(c.now, c.desktop, c.direction);
        EXPECT_EQ(got.width, c.next.width);
        EXPECT_EQ(got.height, c.next.height);
    }
}

// One rule for the size a window opens at: never past the usable desktop, at least 640 x 360
// where it has room; the first start 1280 x 720 where that fits, else the largest 16:9 that does.
TEST(WindowSizes, AWindowOpensWithinTheDesktopAndNoSmallerThanTheLayoutsSmallest) {
    using options::WindowSize;
    struct Case {
        WindowSize wanted, desktop, held, first;
    };
    // clang-format off
    const Case cases[] = {
        {{16384, 16384}, {1280, 720}, {1280, 720}, {1280, 720}},
        {{1, 1}, {1920, 1080}, {640, 360}, {1280, 720}},
        {{800, 500}, {1920, 1080}, {800, 500}, {1280, 720}},
        {{1280, 720}, {1024, 768}, {1024, 720}, {1024, 576}},
        {{1280, 720}, {1280, 680}, {1280, 680}, {1200, 675}},  // a panel takes 40 pixels
        {{1, 1}, {600, 300}, {600, 300}, {528, 297}},          // a desktop below the smallest
        {{1, 16384}, {0, 0}, {640, 16384}, {1280, 720}},       // no desktop known
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted.width << "x" << c.wanted.height << " on " << c.desktop.width << "x"
                                        << c.desktop.height);
        EXPECT_EQ(options::heldWindowSize(c.wanted, c.desktop), c.held);
        EXPECT_EQ(options::firstWindowSize(c.desktop), c.first);
    }
}

}  // namespace
