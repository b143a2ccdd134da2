#include <gtest/gtest.h>

#include "frontend/TimedCaption.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

constexpr frontend::TextPair kFirst{"First", "Birinci"}, kSecond{"Second", "İkinci"};

class TimedCaptionTest : public testsupport::EngineFixture {
protected:
    frontend::TimedCaption* caption = nullptr;
    platform::SceneObject* panel = nullptr;

    void SetUp() override {
        platform::Scene& s = load([](platform::Scene& scene) {
            auto& c = scene.create("Host").add<frontend::TimedCaption>();
            platform::SceneObject& p = scene.create("Panel");
            c.panel = p;
            c.text = p.add<platform::Text>();
            p.setActive(false);
        });
        caption = s.find("Host")->get<frontend::TimedCaption>();
        panel = s.findAny("Panel");
    }
    std::string shown() const { return panel->activeSelf() ? caption->text->text() : "(hidden)"; }
};

// A second caption within the first one's time takes its place for a full time of its own: the
// first one's countdown must not hide it early.
TEST_F(TimedCaptionTest, ASecondCaptionReplacesTheFirstAndGetsItsOwnTime) {
    caption->show(kFirst);
    EXPECT_EQ(shown(), "First");
    frames(90);  // 1.5 s of the 2
    caption->show(kSecond);
    frames(90);
    EXPECT_EQ(shown(), "Second");
    frames(36);
    EXPECT_EQ(shown(), "(hidden)");
}

// Game time: a paused game holds the caption on the screen; Turkish is chosen by "dilSec" 1.
TEST_F(TimedCaptionTest, WaitsInGameTimeAndSpeaksTheChosenLanguage) {
    engine.prefs().writeInt("dilSec", 1);
    caption->show(kSecond);
    engine.time().setTimeScale(0);
    frames(300);
    EXPECT_EQ(shown(), "İkinci");
    engine.time().setTimeScale(1);
    frames(125);
    EXPECT_EQ(shown(), "(hidden)");
}

}  // namespace
