#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class AnimationTest : public testsupport::EngineFixture {
protected:
    Animation* anim = nullptr;
    SceneObject* door = nullptr;
    SceneObject* lamp = nullptr;

    // A door that swings open over 1 s while its lamp blinks off for the middle half second.
    void build(bool automatic) {
        load([&](Scene& s) {
            SceneObject& car = s.create("Car");
            door = &car.addChild("Body").addChild("Door");
            lamp = &car.addChild("Lamp");
            anim = &car.add<Animation>();
            anim->playAutomatically = automatic;
            AnimationClip& open = anim->addClip("DoorOpen", 1);
            open.track("Body/Door", AnimatedProperty::LocalEuler).key(0, glm::vec3(0)).key(1, glm::vec3(0, 60, 0));
            open.track("Lamp", AnimatedProperty::Active).key(0, 1.0f).key(0.25f, 0.0f).key(0.75f, 1.0f);
            AnimationClip& sway = anim->addClip("Sway", 0.5f, AnimationClip::Wrap::Loop);
            sway.track("", AnimatedProperty::LocalPosition).key(0, glm::vec3(0)).key(0.5f, glm::vec3(1, 0, 0));
        });
    }
    float doorYaw() const { return door->transform().localEulerAngles().y; }
};

TEST_F(AnimationTest, SamplesKeysAtGameTimeAndEndsOnTheLastKey) {
    build(false);
    anim->play("DoorOpen");
    EXPECT_TRUE(anim->isPlaying("DoorOpen"));
    frames(30, 1.0f / 60);
    EXPECT_NEAR(doorYaw(), 30, 1e-2f);
    EXPECT_FALSE(lamp->activeSelf());  // stepped: off from 0.25 s

    engine.time().setTimeScale(0);  // paused: the pose holds
    frames(60, 1.0f / 60);
    EXPECT_NEAR(doorYaw(), 30, 1e-2f);
    engine.time().setTimeScale(1);

    frames(16, 1.0f / 60);  // just past 0.75 s
    EXPECT_TRUE(lamp->activeSelf());
    frames(19, 1.0f / 60);  // past the end: the last key, not an overshoot
    EXPECT_NEAR(doorYaw(), 60, 1e-2f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, PlayRestartsAndLoopsWrap) {
    build(false);
    anim->play("DoorOpen");
    frames(30, 1.0f / 60);
    anim->play("DoorOpen");  // from the start again, pose applied at once
    EXPECT_NEAR(doorYaw(), 0, 1e-2f);

    anim->play("Sway");
    EXPECT_FALSE(anim->isPlaying("DoorOpen"));
    frames(1, 0.6f);  // 0.1 s into the second loop
    EXPECT_NEAR(anim->object().transform().localPosition().x, 0.2f, 1e-3f);
    EXPECT_TRUE(anim->isPlaying("Sway"));

    anim->play("NoSuchClip");  // plays nothing, keeps what plays
    EXPECT_TRUE(anim->isPlaying("Sway"));
}

TEST_F(AnimationTest, PlaysItsDefaultClipOnEachActivation) {
    build(true);
    EXPECT_TRUE(anim->isPlaying("DoorOpen"));
    frames(70, 1.0f / 60);
    EXPECT_FALSE(anim->isPlaying());
    anim->object().setActive(false);
    anim->play("Sway");  // an inactive animation plays nothing
    EXPECT_FALSE(anim->isPlaying());
    anim->defaultClip = "Sway";
    anim->object().setActive(true);
    EXPECT_TRUE(anim->isPlaying("Sway"));
}

TEST(AnimationTrack, ColoursInterpolateAndMissingTargetsAreSkipped) {
    AnimationTrack t("Icon", AnimatedProperty::ImageColor);
    t.key(2, glm::vec4(0, 0, 0, 0)).key(0, glm::vec4(1, 1, 1, 1));  // keys added out of order
    EXPECT_FLOAT_EQ(t.valueAt(0.5f).a, 0.75f);
    EXPECT_FLOAT_EQ(t.valueAt(-1).r, 1);
    EXPECT_FLOAT_EQ(t.valueAt(5).r, 0);

    Engine engine{Engine::Options{}};
    Scene scene("Fixture", 0);
    SceneObject& root = scene.create("Root");
    t.apply(root, 1);  // no "Icon" below root: nothing happens
    Image& icon = root.addChild("Icon").add<Image>();
    t.apply(root, 1);
    EXPECT_FLOAT_EQ(icon.color().g, 0.5f);
}

}  // namespace
