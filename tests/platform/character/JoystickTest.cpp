/*
 * Feeds pointer events and held keys to two on-screen joysticks and checks the vector each one
 * reports. A pointer's offset from the pad's centre is divided by the pad's half width and capped
 * at length 1, with up as positive although screen y grows downwards. Keys enter through
 * Joystick::holdSticks, one vector per side, and give way to a finger while it is down.
 */
#include "platform/character/Joystick.h"

#include "../ui/UiFixture.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// Two pads on a reference-sized screen: the left one 400 units wide centred at (300, 1000).
class JoystickTest : public uitest::UiFixture {
protected:
    Joystick* left = nullptr;
    Joystick* right = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        load([&](Scene& s) {
            SceneObject& c = canvas(s, "Canvas");
            SceneObject& l = element(c, "Move", {100, 800}, {400, 400});
            l.add<Image>();  // takes the pointer's hits
            l.add<EventBindings>();
            left = &l.add<Joystick>(Joystick::Side::Left);
            SceneObject& r = element(c, "Look", {2000, 800}, {400, 400});
            r.add<Image>();
            r.add<EventBindings>();
            right = &r.add<Joystick>(Joystick::Side::Right);
        });
        frames(1);
    }
};

TEST_F(JoystickTest, ADraggedPointerGivesItsOffsetCappedAtTheRimAndZeroOnRelease) {
    // The centre is x = 300 and the half width 200, so 100 units to the right give 0.5.
    events().pointerDown(0, {400, 1000});  // half way to the right rim
    EXPECT_NEAR(left->horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(left->vertical(), 0, 1e-3f);
    events().pointerMove(0, {300, 600});  // far above the pad: straight up, capped
    EXPECT_NEAR(left->horizontal(), 0, 1e-3f);
    EXPECT_NEAR(left->vertical(), 1, 1e-3f);
    EXPECT_EQ(right->input(), glm::vec2(0)) << "the other pad was not touched";
    events().pointerUp(0, {300, 600});
    EXPECT_EQ(left->input(), glm::vec2(0));
}

TEST_F(JoystickTest, KeysFeedTheSameVectorByStickSideUnlessAFingerIsOnThePad) {
    EXPECT_TRUE(Joystick::holdSticks(*engine.scenes().running(), {0, 1}, {-1, 0}));
    EXPECT_EQ(left->input(), glm::vec2(0, 1));
    EXPECT_EQ(right->input(), glm::vec2(-1, 0));
    // (1, 1) has length 1.414 and is scaled back to 1.
    Joystick::holdSticks(*engine.scenes().running(), {1, 1}, {0, 0});
    EXPECT_NEAR(glm::length(left->input()), 1, 1e-4f) << "a diagonal is capped too";
    events().pointerDown(0, {300, 1100});
    EXPECT_NEAR(left->vertical(), -0.5f, 1e-3f) << "the finger wins while it is down";
    events().pointerUp(0, {300, 1100});
    // The keys are still held from the last holdSticks call, so their vector returns without a new
    // one.
    EXPECT_NEAR(glm::length(left->input()), 1, 1e-4f);

    left->object().setActive(false);
    right->object().setActive(false);
    EXPECT_FALSE(Joystick::holdSticks(*engine.scenes().running(), {0, 1}, {0, 0})) << "no pads on screen";
    left->object().setActive(true);
    // The (1, 1) held before the pad was switched off must not come back with it.
    EXPECT_EQ(left->input(), glm::vec2(0)) << "switched off, it forgot what was held";
}

}  // namespace
