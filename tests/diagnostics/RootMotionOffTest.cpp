/*
 * Checks that a behaviour attached to an animator state clears root motion on entry and sets it on
 * exit, without restoring the earlier value.
 */
#include "diagnostics/RootMotionOff.h"
#include "platform/anim/Animator.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class RootMotionOffTest : public testsupport::EngineFixture {};

TEST_F(RootMotionOffTest, OffWhileTheStatePlaysAndOnAfterwardsWhateverItWasBefore) {
    Animator* animator = nullptr;
    load([&](Scene& s) {
        animator = &s.create("Character").add<Animator>();
        animator->addState("Locomotion");
        animator->addState("Climb").add<diagnostics::RootMotionOff>().ColliderTestTime = 0.4f;
    });
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "on before" : "off before");
        animator->play("Locomotion");
        animator->applyRootMotion = before;
        // No frame runs between play() and the check, so the state's enter and exit work has to
        // happen inside the call.
        animator->play("Climb");
        EXPECT_FALSE(animator->applyRootMotion);
        animator->play("Locomotion");
        EXPECT_TRUE(animator->applyRootMotion);
    }
}

}  // namespace
