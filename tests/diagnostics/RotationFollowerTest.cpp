/*
 * Runs two diagnostics components inside a loaded scene: one copies a source object's world
 * rotation onto a target, the other sets the engine's target frame rate.
 */
#include <glm/gtc/quaternion.hpp>

#include "diagnostics/FpsBelirt.h"
#include "diagnostics/RotationFollower.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Diagnostics : public testsupport::EngineFixture {};

TEST_F(Diagnostics, FollowerCopiesTheWorldRotationEveryFrame) {
    Scene& s = load([](Scene& s) {
        SceneObject& parent = s.create("Parent");
        // The turned parent makes the target's local and world rotations differ, so writing the
        // source's rotation as a local one would fail.
        parent.transform().setEulerAngles({0, 45, 0});
        SceneObject& turned = parent.addChild("Turned");
        SceneObject& source = s.create("Source");
        auto& t = s.create("Follower").add<diagnostics::RotationFollower>();
        t.target = Ref<SceneObject>(turned);
        t.source = Ref<SceneObject>(source);
    });
    SceneObject* source = s.find("Source");
    source->transform().setEulerAngles({10, 200, 30});
    frames(1);
    const glm::quat want = source->transform().rotation();
    const glm::quat got = s.find("Parent/Turned")->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(want, got)), 1.0f, 1e-5f);
}

TEST_F(Diagnostics, TargetFrameRateIsSixtyBeforeAnyStart) {
    // No frame is run after the load, so the rate must already be set by then.
    load([](Scene& s) { s.create("Rate").add<diagnostics::FpsBelirt>(); });
    EXPECT_EQ(engine.system().targetFrameRate(), 60);
}

}  // namespace
