/*
 * Checks that WalkingCharacterAvatar turns the stored "CharacterSelect" number into one visible
 * model and the matching avatar name. The fixture's start() writes the number, builds a walker
 * with four child models of which only the first is active, and runs one frame so that the script
 * can act. The tests then read the animator, the models and the activation counter through
 * pointers that each call of start() sets again for the new scene.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/anim/Animator.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"
#include "vehicle/WalkingCharacterAvatar.h"

namespace {

using platform::SceneObject;

// Counts how often its object becomes active: the restart that WalkingCharacterAvatar asks for.
class Restarts final : public platform::Script {
public:
    std::string_view className() const override { return "Restarts"; }
    int count = 0;

protected:
    void activated() override { ++count; }
};

class CharacterSelect2Test : public testsupport::EngineFixture {
protected:
    std::array<SceneObject*, 4> models{};
    platform::Animator* animator = nullptr;
    Restarts* restarts = nullptr;

    void start(int stored) {
        engine.prefs().writeInt("CharacterSelect", stored);
        load([&](platform::Scene& s) {
            SceneObject& walker = s.create("Character");
            animator = &walker.add<platform::Animator>();
            animator->avatar = "SceneAvatar";
            auto& choice = walker.add<vehicle::WalkingCharacterAvatar>();
            choice.characterAnim = *animator;
            for (int n = 0; n < 4; ++n) {
                // Names count from 1 and slots from 0, so a stored 2 selects Karakter3 and
                // Avatar3.
                models[n] = &walker.addChild("Karakter" + std::to_string(n + 1));
                models[n]->setActive(n == 0);
                choice.karakter[n] = *models[n];
                choice.Avatar[n] = "Avatar" + std::to_string(n + 1);
            }
            restarts = &walker.add<Restarts>();
        });
        frames(1);
    }
};

TEST_F(CharacterSelect2Test, TheStoredCharacterAloneIsShownWithItsAvatarAndTheCharacterRestarts) {
    start(2);
    EXPECT_EQ(animator->avatar, "Avatar3");
    EXPECT_FALSE(models[0]->activeSelf()) << "one body at a time";
    EXPECT_TRUE(models[2]->activeSelf());
    EXPECT_EQ(restarts->count, 2) << "switched off and on again once, after the scene's start";
    frames(3);
    EXPECT_EQ(restarts->count, 2) << "it acts once";
}

TEST_F(CharacterSelect2Test, AValueOutsideTheFourLeavesTheScenesModelAndAvatar) {
    // Valid numbers are 0 to 3: 4 is the first one past the end, -1 the last one before the start,
    // and 7 lies well outside.
    for (int stored : {7, -1, 4}) {
        SCOPED_TRACE(stored);
        start(stored);
        EXPECT_EQ(animator->avatar, "SceneAvatar");
        EXPECT_TRUE(models[0]->activeSelf());
        for (int n = 1; n < 4; ++n) EXPECT_FALSE(models[n]->activeSelf());
    }
}

}  // namespace
