#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarRig.h"
#include "platform/physics/GroundCollider.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayPlayer.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/replay/RunTape.h"
#include "platform/ui/EventBindings.h"
#include "support/EngineFixture.h"

namespace {

using platform::replay::ReplayPlayer;
using platform::replay::ReplayWatch;
using platform::replay::RunRecording;

// A car on flat ground in a scene the tape records, with a "Park" element whose press-begin
// handler parks the car and writes to the store, as a dashboard button would. The builder keeps
// nothing of the test's: a playback builds the scene again.
void buildScene(platform::Scene& s) {
    s.create("Ground").add<platform::GroundCollider>();
    platform::carkit::rigCar(s.create("PoliceCar1"));
    platform::SceneObject& park = s.create("Park");
    auto& bindings = park.add<platform::EventBindings>();
    bindings.bindHandler(platform::PointerEventType::PressBegin, bindings, "park", [&s] {
        s.find("PoliceCar1")->get<platform::carkit::CarController>()->setParked(true);
        platform::Engine::current().prefs().writeInt("parkedOnce", 1);
    });
}

class RunTapeTest : public testsupport::EngineFixture {
protected:
    platform::carkit::CarController* car = nullptr;

    void SetUp() override {
        platform::replay::RunTape::Options options;
        options.runScenes = {"Fixture"};
        engine.tape().configure(options);
        car = load(buildScene).find("PoliceCar1")->get<platform::carkit::CarController>();
        frames(50, platform::Time::kFixedStep);  // settling on its springs
    }
    platform::Scene& scene() { return *engine.scenes().running(); }
    // Uneven frames, as a window's are, a stall included; input changes between them.
    void drive() {
        const float lengths[] = {1.0f / 60, 1.0f / 37, 1.0f / 144, 0.25f, 1.0f / 60};
        car->input.throttle = 1;
        for (int i = 0; i < 200; ++i) {
            if (i == 60) car->input.steer = 0.7f;
            if (i == 120) car->input = {0, 1, -0.2f, 0};
            if (i == 170)
                scene().find("Park")->get<platform::EventBindings>()->run(platform::PointerEventType::PressBegin);
            engine.frame(lengths[i % 5]);
        }
    }
    std::unique_ptr<RunRecording> recorded() {
        engine.tape().endRun();
        return engine.tape().latest();
    }
};

TEST_F(RunTapeTest, APlaybackEndsBitForBitAsTheRunDidAndLeavesThePlayersStoreAlone) {
    drive();
    const std::unique_ptr<RunRecording> run = recorded();
    ASSERT_TRUE(run && run->ended);
    EXPECT_EQ(run->frameSeconds.size(), 50u + 200);  // from the load: the settling steps are the run's too
    EXPECT_EQ(run->events.size(), 1u);               // the park press; the test's own input writes are car input
    EXPECT_EQ(run->end.changedPrefs.count("parkedOnce"), 1u);
    engine.prefs().writeInt("playersOwn", 5);

    {
        ReplayPlayer player(engine, *run);
        std::string problem;
        ASSERT_TRUE(player.begin(problem)) << problem;
        EXPECT_EQ(engine.prefs().readInt("playersOwn"), 0);  // a scratch copy of the run's start
        player.runToEnd();
        ASSERT_TRUE(player.end());
        EXPECT_EQ(player.firstDeparture(), -1);
        EXPECT_EQ(*player.end(), run->end);
    }
    EXPECT_EQ(engine.prefs().readInt("playersOwn"), 5);
    EXPECT_EQ(engine.scenes().running(), nullptr);
}

TEST_F(RunTapeTest, ADifferentInputDepartsAtItsOwnStep) {
    drive();
    std::unique_ptr<RunRecording> run = recorded();
    // Brake at step 90, while the run had the car speed up.
    auto& inputs = run->inputs;
    auto at = std::find_if(inputs.begin(), inputs.end(), [](const auto& c) { return c.step > 90; });
    platform::replay::CarInputChange change = *(at - 1);
    ASSERT_EQ(change.input.throttle, 1);
    change.step = 90;
    change.input = {0, 1, 0, 0};
    inputs.insert(at, change);
    ReplayPlayer player(engine, *run);
    std::string problem;
    ASSERT_TRUE(player.begin(problem));
    player.runToEnd();
    // The wheels' push of a step moves the body in the next: the pose departs after step 91.
    EXPECT_EQ(player.firstDeparture(), 91);
    EXPECT_FALSE(*player.end() == run->end);
}

TEST_F(RunTapeTest, SeekingBackReSimulatesToTheSameEnd) {
    drive();
    const std::unique_ptr<RunRecording> run = recorded();
    ReplayPlayer player(engine, *run);
    std::string problem;
    ASSERT_TRUE(player.begin(problem));
    player.advance(1.0);  // a second of the run's own time: the frames that fit into it
    EXPECT_LE(player.seconds(), 1.0);
    EXPECT_GT(player.frame(), 40u);
    player.seekToFrame(150);
    player.seekToSeconds(0.5);
    EXPECT_LT(player.frame(), 40u);
    player.runToEnd();
    EXPECT_EQ(player.firstDeparture(), -1);
    EXPECT_EQ(*player.end(), run->end);
}

TEST_F(RunTapeTest, TheRingHoldsTheLastThirtySecondsOfGameTimeOnly) {
    car->input.throttle = 0.3f;
    frames(40 * 50, platform::Time::kFixedStep);
    const double before = engine.tape().recentPoses().endTime();
    engine.time().setTimeScale(0);
    frames(100, platform::Time::kFixedStep);  // paused: nothing is added
    const platform::replay::PoseStream recent = engine.tape().recentPoses();
    EXPECT_EQ(recent.endTime(), before);
    EXPECT_GE(recent.duration(), 29.9);
    EXPECT_LE(recent.duration(), 30.0);
    EXPECT_NEAR(recent.samples.back().car.position.z, car->transform().position().z, 1e-4f);
}

// A viewer that asks for the moments the test sets, and counts the frames it was shown.
struct ScriptedViewer : ReplayWatch::Viewer {
    ReplayWatch& watch;
    double moment = 0;
    int shownFrames = 0;
    explicit ScriptedViewer(ReplayWatch& w) : watch(w) {}
    void pace(float) override { watch.moveTo(moment); }
    void shown(float) override { ++shownFrames; }
};

// The host's frames play the run again where the viewer asks, the scene loads again (and its
// viewer is opened again) only to go back, and leaving gives the player's store back before the
// game goes on; quitting meanwhile gives it back without going on.
TEST_F(RunTapeTest, AWatchedRunPlaysWhereItsViewerAsksAndLeavesThePlayersStoreAlone) {
    drive();
    ReplayWatch& watch = engine.watch();
    ScriptedViewer viewer(watch);
    int opened = 0, left = 0;
    for (bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "quits while watching" : "leaves");
        opened = left = viewer.shownFrames = 0;
        if (!engine.tape().recordingRun()) {
            load(buildScene);
            frames(200);
        }
        const int own = quits ? 7 : 5;
        engine.prefs().writeInt("playersOwn", own);  // in the run: not in its start state
        watch.request(
            [&](platform::Scene&) {
                ++opened;
                watch.attach(&viewer);
            },
            [&](platform::Engine& e) {
                ++left;
                EXPECT_EQ(e.scenes().running(), nullptr);
                EXPECT_EQ(e.prefs().readInt("playersOwn"), own);
            });
        viewer.moment = 0;
        watch.frame(1.0f / 60);
        ASSERT_TRUE(watch.watching());
        EXPECT_EQ(opened, 1);
        EXPECT_NE(engine.prefs().readInt("playersOwn"), own);  // the run's scratch copy
        viewer.moment = 2;
        watch.frame(1.0f / 60);
        EXPECT_NEAR(watch.seconds(), 2, 1e-9);
        EXPECT_EQ(opened, 1);  // forward plays on
        viewer.moment = 1;
        watch.frame(1.0f / 60);
        EXPECT_EQ(opened, 2);
        EXPECT_LE(watch.seconds(), 1);
        EXPECT_EQ(viewer.shownFrames, 3);
        // Asked for meanwhile, another watch is not taken up.
        watch.request([&](platform::Scene&) { ++opened; }, nullptr);
        if (quits) {
            watch.stop();
        } else {
            watch.leave();
            watch.frame(1.0f / 60);
        }
        EXPECT_FALSE(watch.watching());
        EXPECT_EQ(left, quits ? 0 : 1);
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(engine.prefs().readInt("playersOwn"), own);
    }
}

}  // namespace
