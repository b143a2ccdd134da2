#include <cmath>

#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

class SliderTest : public uitest::UiFixture {
protected:
    Slider* slider = nullptr;
    uitest::Panel* listener = nullptr;
    std::vector<float> changes;

    // The listener sits on an object of its own, so a test can destroy it while the slider lives
    // on.
    void build(float min, float max, bool whole) {
        load([&](Scene& s) {
            listener = &s.create("Listener").add<uitest::Panel>();
            SceneObject& o = element(canvas(s, "UI"), "Camber", {500, 100}, {1000, 50});
            slider = &o.add<Slider>();
            slider->setRange(min, max);
            slider->setWholeNumbers(whole);
            slider->onValueChanged(*listener, [this](float v) { changes.push_back(v); });
        });
    }
};

TEST_F(SliderTest, ValuesAreClampedAndHandlersRunOnlyOnChange) {
    struct Case {
        float set;
        bool whole;
        float value;
        bool notified;
    };
    // clang-format off
    const Case cases[] = {
        {5, false, 5, true},     {5, false, 5, false},      // the same value again: no handler
        {12, false, 10, true},   {99, false, 10, false},    // both clamp to the maximum
        {-12, false, -10, true}, {2.4f, true, 2, true},
        {2.6f, true, 3, true},   {3.2f, true, 3, false},
    };
    // clang-format on
    build(-10, 10, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << (c.whole ? " whole" : ""));
        slider->setWholeNumbers(c.whole);
        changes.clear();
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_EQ(changes, c.notified ? std::vector<float>{c.value} : std::vector<float>{});
    }
}

TEST_F(SliderTest, QuietSetsAndRangeChanges) {
    build(0, 10, false);
    slider->setValueWithoutNotify(8);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_TRUE(changes.empty());
    slider->setRange(0, 5);  // narrowing the range moves the value, and says so
    EXPECT_EQ(changes, std::vector<float>{5});
    listener->object().destroy();
    frames(1);
    slider->setValue(1);  // the listener is gone: no call into it
    // Still only the 5 from narrowing: 1 is in range and differs from 5, so a live handler would
    // have added an entry.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, PressingAndDraggingFollowThePointersX) {
    build(-8, 8, false);
    // The slider spans x 500..1500 on screen.
    events().pointerDown(1, {750, 120});
    // 750 lies a quarter of the way along the slider: -8 + 0.25 * 16 = -4.
    EXPECT_FLOAT_EQ(slider->value(), -4);
    events().pointerMove(1, {1250, 400});  // off the slider vertically still drags it
    EXPECT_FLOAT_EQ(slider->value(), 4);
    events().pointerMove(1, {2400, 400});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    events().pointerUp(1, {2400, 400});
    events().pointerMove(1, {500, 120});  // released: no longer follows
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_EQ(changes, (std::vector<float>{-4, 4, 8}));
}

// A key step goes to the next point of the step grid from the minimum, so a dragged value lands
// back on the grid; the ends hold.
TEST_F(SliderTest, KeyStepsWalkTheGridFromTheMinimumAndStopAtTheEnds) {
    struct Case {
        float keyStep;
        bool whole;
        float from;
        int steps;
        float value;
    };
    // clang-format off
    const Case cases[] = {
        {0.5f, false, 0, 3, 1.5f},     {0.5f, false, 1.5f, -4, -0.5f},  // on the grid: whole steps
        {0.5f, false, 3.27f, 1, 3.5f}, {0.5f, false, 3.27f, -1, 3},     // between points: the next one
        {0.5f, false, 14.8f, 1, 15},   {0.5f, false, -15, -1, -15},     // the ends hold
        {0, false, 0, 1, 3},           {0, true, 0, 1, 3},              // a tenth of the range of 30
        {0.2f, true, 4, 1, 5},                                         // whole numbers step by 1 at least
    };
    // clang-format on
    build(-15, 15, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps << " of " << c.keyStep);
        slider->setWholeNumbers(c.whole);
        slider->keyStep = c.keyStep;
        slider->setValue(c.from);
        slider->step(c.steps);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
    }
}

}  // namespace
