/*
 * Checks an on-screen frame time label that shows a running average of the frame time. Each test
 * runs fixed 1/60 second frames, then reads the label from the GUI or the average from the
 * component itself.
 */
#include "diagnostics/fpsShow.h"

#include <cmath>

#include "platform/reflect/Reflection.h"
#include "platform/ui/Gui.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class FrameTimeDisplay : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        load([](Scene& s) { s.create("Fps").add<diagnostics::fpsShow>(); });
    }
    float average() {
        auto* script = engine.scenes().running()->find("Fps")->get<diagnostics::fpsShow>();
        // The average is looked up by its field name, so renaming deltaTime breaks this helper at
        // run time, not at compile time.
        return *static_cast<float*>(Reflection::of(*script).findField("deltaTime")->value);
    }
    const Gui::Label& label() {
        EXPECT_EQ(engine.gui().labels().size(), 1u);
        return engine.gui().labels().front();
    }
    static constexpr float kFrame = 1.0f / 60;
};

TEST_F(FrameTimeDisplay, FirstFrameShowsATenthOfTheFrameTimeAndSettlesWithinTwoPercentByFrameForty) {
    frames(1);
    EXPECT_FLOAT_EQ(average(), kFrame / 10);
    // A tenth of 16.67 ms is 1.67 ms, and 1 / 0.00167 s gives 600 fps.
    EXPECT_EQ(label().text, "1.7 ms (600 fps)");
    frames(39);
    // Each frame closes a tenth of the gap, so after 40 frames 0.9^40, about 1.5 percent, is left.
    EXPECT_LT(std::fabs(average() - kFrame) / kFrame, 0.02f);
    frames(160);
    EXPECT_EQ(label().text, "16.7 ms (60 fps)");
}

TEST_F(FrameTimeDisplay, AveragesRealTimeSoAPausedGameStillShowsTheFrameRate) {
    // Scaled frame time is zero now, so an average built on it could never reach 16.7 ms.
    engine.time().setTimeScale(0);
    frames(200);
    EXPECT_EQ(label().text, "16.7 ms (60 fps)");
}

TEST_F(FrameTimeDisplay, A1080PixelScreenGivesA21PixelRedLabelWithA64PixelFont) {
    engine.system().setScreenSize(1920, 1080);
    frames(1);
    const Gui::Label& l = label();
    EXPECT_EQ(l.rect.x, 0);
    EXPECT_EQ(l.rect.y, 0);
    EXPECT_EQ(l.rect.width, 1920);
    EXPECT_EQ(l.rect.height, 21);
    EXPECT_EQ(l.style.fontSize, 64);
    EXPECT_EQ(l.style.alignment, Gui::Align::UpperLeft);
    EXPECT_EQ(l.style.color, glm::vec4(1, 0, 0, 1));
}

}  // namespace
