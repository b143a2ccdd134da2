#include "platform/character/CharacterController.h"

#include <glm/geometric.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Flat ground with no camera, so a forward input walks along world +z. Along +z: a kerb 0.15 m
// high from z = 3; along +x: a wall from x = 3.
class CharacterControllerTest : public testsupport::EngineFixture {
protected:
    CharacterController* walker = nullptr;

    void SetUp() override {
        load([&](Scene& s) {
            s.create("Ground").add<GroundCollider>();
            SceneObject& kerb = s.create("Kerb");
            kerb.transform().setPosition({0, 0.075f, 8});
            kerb.add<BoxCollider>(glm::vec3(4, 0.15f, 10));
            SceneObject& wall = s.create("Wall");
            wall.transform().setPosition({4, 2, 0});
            wall.add<BoxCollider>(glm::vec3(2, 4, 2));
            SceneObject& character = s.create("Character");
            character.addChild("Body").add<CapsuleCollider>(0.3f, 1.8f).center = {0, 0.9f, 0};
            character.transform().setPosition({0, 0.02f, 0});
            CharacterController::addBody(character);
            walker = &character.add<CharacterController>();
        });
        steps(10);  // settles on the ground
    }
    void steps(int n) { frames(n, Time::kFixedStep); }
    glm::vec3 at() const { return walker->transform().position(); }
};

TEST_F(CharacterControllerTest, WalksAtItsSpeedFacingItsMotionAndStopsWhenReleased) {
    walker->vertical = 1;
    steps(25);  // 0.5 s
    EXPECT_NEAR(at().z, 0.5f * walker->walkSpeed, 0.25f);
    EXPECT_NEAR(at().x, 0, 1e-3f);
    EXPECT_NEAR(walker->speed(), walker->walkSpeed, 0.05f);
    EXPECT_NEAR(walker->transform().eulerAngles().y, 0, 0.5f);
    walker->vertical = 0;
    steps(2);
    const glm::vec3 stopped = at();
    steps(20);
    EXPECT_LT(glm::distance(at(), stopped), 1e-2f);
    EXPECT_NEAR(walker->speed(), 0, 1e-3f);
}

TEST_F(CharacterControllerTest, TurnsTowardsASidewaysInputAndIsStoppedByAWall) {
    walker->horizontal = 1;
    steps(100);  // 2 s would carry it 9 m; the wall's face is at x = 3
    EXPECT_NEAR(walker->transform().eulerAngles().y, 90, 0.5f);
    EXPECT_LT(at().x, 3.0f - walker->radius + 0.05f);
    EXPECT_GT(at().x, 2.0f);
    EXPECT_NEAR(at().y, 0, 0.05f) << "not pushed up the wall";
}

TEST_F(CharacterControllerTest, StepsUpOntoAKerbAndWalksOnIt) {
    walker->vertical = 1;
    steps(75);  // 1.5 s: about 6.7 m, well onto the kerb
    EXPECT_GT(at().z, 5.5f);
    EXPECT_NEAR(at().y, 0.15f, 0.04f);
    EXPECT_TRUE(walker->grounded());
}

TEST_F(CharacterControllerTest, JumpsOnlyFromTheGroundAndLandsAgain) {
    walker->jump = true;
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        steps(1);
        highest = std::max(highest, at().y);
        walker->jump = i < 2;  // held for the first frames only, as a tap
    }
    // 0.4 s after a 4.8 m/s take-off: 4.8 t - g t² / 2, about 1.14 m.
    EXPECT_NEAR(highest, 1.14f, 0.1f);
    const RigidBody& body = *walker->object().get<RigidBody>();
    const float rising = body.velocity().y;
    walker->jump = true;
    steps(1);
    EXPECT_LT(body.velocity().y, rising) << "no second take-off in the air";
    walker->jump = false;
    steps(80);
    EXPECT_NEAR(at().y, 0, 0.03f);
    EXPECT_TRUE(walker->grounded());
}

}  // namespace
