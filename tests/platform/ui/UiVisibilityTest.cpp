#include "platform/ui/UiVisibility.h"

#include "platform/ui/Button.h"
#include "platform/ui/HiddenFromView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputStyle.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchOnly.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Elements that show or not for each reason, and a group of touch controls with a pedal.
class UiVisibilityTest : public uitest::UiFixture {
protected:
    void build() {
        load([](Scene& s) {
            SceneObject& ui = canvas(s, "UI");
            element(ui, "Shown", {100, 100}, {200, 200}).add<Image>();
            element(ui, "Clear", {100, 400}, {200, 200}).add<Image>().setColor({1, 1, 1, 0});
            element(ui, "Emptied", {100, 400}, {200, 200}).add<Image>().setFillAmount(0);
            element(ui, "Beyond", {2600, 100}, {200, 200}).add<Image>();
            element(ui, "Edge", {2500, 100}, {200, 200}).add<Image>();  // partly on screen
            SceneObject& off = element(ui, "Off", {400, 100}, {200, 200});
            off.add<Image>();
            off.setActive(false);
            element(element(ui, "Frame", {700, 100}, {400, 400}), "Caption", {0, 0}, {400, 100})
                .add<Text>()
                .setText("GAS");
            element(ui, "Blank", {700, 600}, {400, 100}).add<Text>().setColor({1, 1, 1, 1});
            SceneObject& touch = element(ui, "Touch", {0, 0}, {2560, 1440});
            touch.add<TouchOnly>();
            SceneObject& pedal = element(touch, "Pedal", {2200, 1100}, {200, 300});
            pedal.add<Image>();
            pedal.add<Button>();
        });
    }
    bool drawn(const char* path) { return UiVisibility::drawn(*engine.scenes().running()->findAny(path)); }
};

TEST_F(UiVisibilityTest, AnElementIsDrawnWhenActiveOnScreenAndNotClear) {
    build();
    engine.inputStyle().pointerUsed();
    struct Case {
        const char* path;
        bool drawn;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {"UI/Shown", true},  {"UI/Clear", false}, {"UI/Emptied", false}, {"UI/Beyond", false}, {"UI/Edge", true},
        {"UI/Off", false},   {"UI/Frame", true},  {"UI/Blank", false},   {"UI/Touch/Pedal", true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(drawn(c.path), c.drawn);
    }
}

TEST_F(UiVisibilityTest, KeysFadeTheTouchControlsAndThePointerShowsThemAtOnce) {
    build();
    EXPECT_FALSE(drawn("UI/Touch/Pedal"));  // nothing pressed yet: the desktop way
    engine.inputStyle().pointerUsed();
    EXPECT_TRUE(drawn("UI/Touch/Pedal"));
    EXPECT_FLOAT_EQ(UiVisibility::shown(*engine.scenes().running()->findAny("UI/Touch/Pedal")), 1);
    engine.inputStyle().keysUsed();
    frames(6);  // a tenth of a second: part of the way
    const float part = UiVisibility::shown(*engine.scenes().running()->findAny("UI/Touch/Pedal"));
    EXPECT_GT(part, 0);
    EXPECT_LT(part, 1);
    EXPECT_TRUE(drawn("UI/Touch/Pedal"));
    EXPECT_TRUE(drawn("UI/Touch"));
    frames(10);
    EXPECT_FALSE(drawn("UI/Touch/Pedal"));
    EXPECT_FALSE(drawn("UI/Touch"));  // its only drawing faded with it
    EXPECT_TRUE(drawn("UI/Shown"));   // what is not a touch control stays
    // The fade counts real time: a paused game fades it too.
    engine.time().setTimeScale(0);
    engine.inputStyle().pointerUsed();
    engine.inputStyle().keysUsed();
    frames(16);
    EXPECT_FALSE(drawn("UI/Touch/Pedal"));
}

}  // namespace

// A hidden group leaves the picture whatever the touch fade below it says, and stays active.
TEST_F(UiVisibilityTest, AHiddenGroupIsNotDrawnButKeepsRunning) {
    build();
    engine.inputStyle().pointerUsed();
    SceneObject& touch = *engine.scenes().running()->findAny("UI/Touch");
    auto& hidden = touch.add<HiddenFromView>();
    EXPECT_FALSE(drawn("UI/Touch/Pedal"));
    EXPECT_FALSE(drawn("UI/Touch"));
    EXPECT_FLOAT_EQ(UiVisibility::shown(*engine.scenes().running()->findAny("UI/Touch/Pedal")), 0);
    EXPECT_TRUE(engine.scenes().running()->findAny("UI/Touch/Pedal")->activeInHierarchy());
    EXPECT_TRUE(drawn("UI/Shown"));
    hidden.setEnabled(false);
    EXPECT_TRUE(drawn("UI/Touch/Pedal"));
}
