#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Outlives the fixture's engine: the unload at the end of a test runs exit hooks too.
std::vector<std::string> g_log;

// Logs "enter:State" and "exit:State" for the state it is attached to.
class StateLog final : public AnimatorStateScript {
public:
    void stateEnter(Animator&, const AnimatorState& s, int layer) override {
        g_log.push_back("enter:" + s.name() + ":" + std::to_string(layer));
    }
    void stateExit(Animator&, const AnimatorState& s, int) override { g_log.push_back("exit:" + s.name()); }
};

class AnimatorTest : public testsupport::EngineFixture {};

TEST_F(AnimatorTest, StatesExitBeforeTheNextEntersAndPairWithActivation) {
    g_log.clear();
    Animator* animator = nullptr;
    load([&](Scene& s) {
        animator = &s.create("Walker").add<Animator>();
        for (const char* name : {"Idle", "Walk"}) animator->addState(name).add<StateLog>();
    });
    EXPECT_EQ(g_log, std::vector<std::string>{"enter:Idle:0"});
    animator->play("Walk");
    animator->play("Walk");  // already there: no hooks
    animator->play("Jump");  // unknown: nothing
    EXPECT_EQ(animator->currentState()->name(), "Walk");
    animator->object().setActive(false);
    EXPECT_EQ(animator->currentState(), nullptr);
    animator->object().setActive(true);  // starts again from the default state
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"enter:Idle:0", "exit:Idle", "enter:Walk:0", "exit:Walk", "enter:Idle:0"}));
}

}  // namespace
