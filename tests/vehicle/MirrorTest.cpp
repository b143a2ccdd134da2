#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/EngineFixture.h"
#include "vehicle/Mirror.h"

namespace {

// The difference of two angles in degrees, folded into -180..180.
float angleGap(float a, float b) { return std::remainder(a - b, 360.0f); }

// The mirror's camera takes the mirror's Euler angles minus those of the look towards the
// player's camera, angle by angle, as its local rotation.
struct Case {
    glm::vec3 mirrorEuler;
    glm::vec3 player;  // where the player's camera stands; the mirror is at the origin
    glm::vec3 expected;
};
// clang-format off
constexpr Case kCases[] = {
    {{0, 0, 0}, {0, 0, -5}, {0, 180, 0}},     // straight behind: the look is a half turn
    {{0, 0, 0}, {3, 0, 0}, {0, -90, 0}},      // to the right
    {{0, 30, 0}, {0, 0, 4}, {0, 30, 0}},      // ahead: the look has no angles, the mirror's own stay
    {{10, 0, 0}, {0, -4, -4}, {-35, 180, 0}}, // behind and below: pitch 45 down, so 10 - 45
};
// clang-format on

TEST(Mirror, TheCameraTurnsByTheMirrorsAnglesLessTheLookAtThePlayer) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "player at " << c.player.x << " " << c.player.y << " " << c.player.z);
        platform::Engine engine{platform::Engine::Options{}};
        vehicle::Mirror* mirror = nullptr;
        engine.scenes().add("Fixture", [&](platform::Scene& s) {
            platform::SceneObject& m = s.create("Mirror");
            m.transform().setEulerAngles(c.mirrorEuler);
            platform::SceneObject& cam = m.addChild("MirrorCam");
            platform::SceneObject& player = s.create("PlayerCamera");
            player.transform().setPosition(c.player);
            mirror = &m.add<vehicle::Mirror>();
            mirror->MirrorCam = cam;
            mirror->Playercam = player;
        });
        ASSERT_TRUE(engine.scenes().loadNow("Fixture"));
        mirror->CalculateRotation();
        const glm::vec3 got = mirror->MirrorCam->transform().localEulerAngles();
        const glm::vec3 want = platform::Transform::eulerFromQuat(platform::Transform::quatFromEuler(c.expected));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(angleGap(got[i], want[i]), 0, 0.05f) << "angle " << i;
    }
}

}  // namespace
