/*
 * Runs coroutine sequences on a script in a loaded scene and steps the engine by whole frames to
 * see when they wake and what ends them. Cycler leaves two traces: cycle stores game times, and
 * counter adds to a shared step count. The tests start sequences through the script, advance
 * frames or change the object, then read those traces, the handle or the scene's list.
 */
#include <vector>

#include "platform/scene/Script.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A traffic-light-like cycle: records the game time of each step.
class Cycler : public Script {
public:
    std::string_view className() const override { return "Cycler"; }
    std::vector<double> stamps;
    int steps = 0;
    void begin() { handle = run(cycle()); }
    void beginTwo() {
        run(counter(0.5));
        run(counter(0.25));
    }
    SequenceHandle handle;
    using Script::run;

    Sequence cycle() {
        stamps.push_back(time().time());
        co_await wait(0.1);
        stamps.push_back(time().time());
        co_await wait(0.1);
        // The new copy stamps at once, at about 0.2 s, so the spacing stays 0.1 s across the
        // restart. The handle is not updated and still refers to the first copy.
        run(cycle());  // a repeating sequence starts a fresh copy of itself
    }
    Sequence counter(double period) {
        for (;;) {
            co_await wait(period);
            ++steps;
        }
    }
};

class Sequences : public testsupport::EngineFixture {
protected:
    Cycler* c = nullptr;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = &load([this](Scene& s) { c = &s.create("Lamp").add<Cycler>(); });
    }
};

TEST_F(Sequences, RunsAtOnceUpToTheFirstWait) {
    c->begin();
    ASSERT_EQ(c->stamps.size(), 1u);
    EXPECT_TRUE(c->handle.running());
}

TEST_F(Sequences, RepeatingCycleCarriesOvershootAndDoesNotDrift) {
    c->begin();
    // Frames of 1/60 s never land on 0.1 s; after 10 s of cycling the steps must still be
    // 0.1 s apart on average, i.e. 100 steps, not fewer.
    frames(600);
    // One stamp is taken before any wait, so 100 steps make 101 stamps.
    EXPECT_NEAR(static_cast<double>(c->stamps.size()), 101.0, 1.0);
    for (std::size_t i = 1; i < c->stamps.size(); ++i) {
        EXPECT_NEAR(c->stamps[i] - c->stamps[i - 1], 0.1, 1.0 / 60 + 1e-6);
    }
    // The bound is a single frame however many steps have passed, so lateness that added up would
    // break it.
    EXPECT_NEAR(c->stamps.back(), 0.1 * (c->stamps.size() - 1), 1.0 / 60 + 1e-6);
}

TEST_F(Sequences, ManyRunAtOnceAndTimeScaleZeroHoldsThem) {
    c->beginTwo();
    frames(60);
    // In one second the 0.5 s counter steps twice and the 0.25 s counter four times.
    EXPECT_EQ(c->steps, 2 + 4);
    engine.time().setTimeScale(0);
    frames(600);
    EXPECT_EQ(c->steps, 6);
    engine.time().setTimeScale(1);
    frames(60);
    EXPECT_EQ(c->steps, 12);
}

TEST_F(Sequences, DeactivationEndsThemAndReactivationDoesNotResume) {
    c->beginTwo();
    c->begin();
    scene->findAny("Lamp")->setActive(false);
    EXPECT_FALSE(c->handle.running());
    EXPECT_EQ(scene->sequences().size(), 0u);
    scene->findAny("Lamp")->setActive(true);
    frames(120);
    // Resumed counters would have made 4 + 8 = 12 steps in these two seconds.
    EXPECT_EQ(c->steps, 0);
}

TEST_F(Sequences, DestroyEndsThem) {
    c->beginTwo();
    scene->findAny("Lamp")->destroy();
    frames(1);
    EXPECT_EQ(scene->sequences().size(), 0u);
}

TEST_F(Sequences, StopEndsOnlyThatOne) {
    c->begin();
    c->run(c->counter(0.5));
    c->handle.stop();
    frames(60);
    // Only the stamp taken inside begin is left, as the stop came before the first wait was over.
    EXPECT_EQ(c->stamps.size(), 1u);
    EXPECT_EQ(c->steps, 2);
}

}  // namespace
