/*
 * Follows one overlapping trigger pair through deactivation, destruction, a disabled script, a
 * moved zone and a handler that switches its partner off. SetUp builds the pair and steps it past
 * its enter, then empties the shared log, so each test reads just the lines its own change and the
 * steps after it cause.
 */
#include <string>

#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;

namespace {

// A static trigger zone and a kinematic pedestrian standing inside it.
class TriggerLifecycle : public testsupport::EngineFixture {
protected:
    ContactLog log;
    SceneObject* zone = nullptr;
    SceneObject* walker = nullptr;

    void SetUp() override {
        load([&](Scene& s) {
            zone = &s.create("Zone");
            zone->add<BoxCollider>(glm::vec3(4.0f)).isTrigger = true;
            zone->add<ContactRecorder>(log);
            walker = &s.create("Walker");
            walker->add<RigidBody>().setKinematic(true);
            walker->add<BoxCollider>(glm::vec3(0.5f));
            walker->add<ContactRecorder>(log);
        });
        steps(2);
        log.lines.clear();
    }
    void steps(int n) { frames(n, Time::kFixedStep); }
};

TEST_F(TriggerLifecycle, DeactivatingAnObjectInsideSendsOneExitToTheOtherSideOnly) {
    walker->setActive(false);
    // Compared before another step runs, so the exit is sent inside setActive itself.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Zone exit Walker"});
    steps(3);
    EXPECT_EQ(log.lines.size(), 1u);
    // Back on: a new overlap.
    walker->setActive(true);
    steps(1);
    EXPECT_EQ(log.count("Zone enter Walker"), 1);
}

TEST_F(TriggerLifecycle, DestroyingAnObjectInsideSendsTheExitAtTheEndOfTheFrame) {
    walker->destroy();
    EXPECT_TRUE(log.lines.empty());
    // The walker still takes part in this frame's step, which gives the one stay counted below,
    // and leaves at the frame's end.
    steps(1);
    EXPECT_EQ(log.count("Zone exit Walker"), 1);
    steps(2);
    EXPECT_EQ(log.count("Zone stay Walker"), 1) << "only the stay of the step before the destroy";
}

TEST_F(TriggerLifecycle, ADisabledScriptHearsNothingWhileItsColliderKeepsReporting) {
    zone->get<ContactRecorder>()->setEnabled(false);
    steps(2);
    EXPECT_EQ(log.count("Walker stay Zone"), 2);
    EXPECT_EQ(log.count("Zone stay Walker"), 0);
}

TEST_F(TriggerLifecycle, AStaticColliderMovedByAScriptIsThereAtTheNextStep) {
    // The half sizes add up to 2.25 m (2 + 0.25), so at 50 m the boxes are well apart.
    zone->transform().setPosition(glm::vec3(50, 0, 0));
    steps(1);
    EXPECT_EQ(log.count("Zone exit Walker"), 1);
    zone->transform().setPosition(glm::vec3(0.0f));
    steps(1);
    EXPECT_EQ(log.count("Zone enter Walker"), 1);
}

TEST_F(TriggerLifecycle, ATriggerHandlerThatSwitchesOffItsPartnerEndsThePairCleanly) {
    struct Switcher final : Script {
        std::string_view className() const override { return "Switcher"; }
        void triggerStay(const Contact& c) override { c.object->setActive(false); }
    };
    // The walker's own stay is missing from the log because it is switched off before its turn to
    // hear.
    zone->add<Switcher>();
    steps(1);
    // The zone's recorder runs before the switcher; the walker then leaves inside the stay.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Zone stay Walker", "Zone exit Walker"}));
    // The pair has ended, so further steps bring neither a stay nor a second exit.
    steps(2);
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
