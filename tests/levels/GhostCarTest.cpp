// The ghost of the real world scene: there with a level's best run on disk, at its car's place on
// the run clock, gone when switched off or without a best run, never in parking levels, and with
// its note for a best run of an older simulation. It has no collider or body of its own.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "core/OptionKeys.h"
#include "levels/GhostCar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayLibrary.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;
using platform::replay::PoseSample;
using platform::replay::PoseStream;

// A best run whose car stands still for a second, then drives along +x at 10 m/s; with a first
// driving input at `inputStep` (its clock's start) unless that is negative.
platform::replay::RunRecording bestRun(int inputStep = -1) {
    platform::replay::RunRecording run;
    if (inputStep >= 0)
        run.inputs.push_back({static_cast<std::uint32_t>(inputStep), "Cars/test/PoliceCar1", {1, 0, 0, 0}});
    for (int step = 0; step <= 500; step += PoseStream::kSampleSteps) {
        PoseSample p;
        p.step = static_cast<std::uint32_t>(step);
        const float moving = std::max(0.0f, static_cast<float>(p.time()) - 1);
        p.car.position = {10 * moving, 0, 0};
        run.poses.samples.push_back(p);
    }
    return run;
}

class GhostCarTest : public testsupport::EngineFixture {
protected:
    prefs_test::TempDir dir;
    app::Console console{engine};

    void SetUp() override {
        scenes::registerAll(engine.scenes());
        ASSERT_TRUE(engine.prefs().open(dir.path()));
    }
    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    void saveBest(const std::string& level, int inputStep = -1) {
        std::string error;
        ASSERT_TRUE(platform::replay::ReplayLibrary(dir.path()).saveBest(level, bestRun(inputStep), {}, error))
            << error;
    }
    void loadLevel(int startGO) {
        run("prefs set KontrollerFirst int 1");
        run("prefs set StartGO int " + std::to_string(startGO));
        run("prefs set CheckpointPlayNew int 1");
        run("prefs set LevelPlayNew int 1");
        run("load OyunYedek");
        run("frames 2");
    }
    levels::GhostCar& ghost() { return *engine.scenes().running()->findAny("GhostCar")->get<levels::GhostCar>(); }
    bool shown() { return ghost().body->enabled(); }
};

// The best run's clock started at its first driving input (0.5 s in), or, where its inputs are
// not there, a sample before its car first moved (1 s in); the ghost keeps that start on this
// run's clock.
TEST_F(GhostCarTest, DrivesTheBestRunOnTheRunClockWhileSwitchedOn) {
    struct Case {
        int inputStep;
        float clockStart;
    };
    constexpr Case kCases[] = {{25, 0.5f}, {-1, 1.0f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "first input at step " << c.inputStep);
        saveBest("checkpoint.1", c.inputStep);
        loadLevel(5);
        ASSERT_TRUE(ghost().driving());
        EXPECT_TRUE(shown());
        EXPECT_NEAR(ghost().transform().position().x, 0, 0.3f) << "waits at the start for this run's clock";
        run("drive throttle 1");
        run("seconds 2");
        run("drive throttle 0");
        const float clockSeconds = static_cast<float>(ghost().clock->seconds());
        ASSERT_GT(clockSeconds, 1.5f);
        EXPECT_NEAR(ghost().transform().position().x, 10 * (c.clockStart + clockSeconds - 1), 0.3f);
    }

    run("prefs set " + std::string(core::options::kGhost) + " int 0");
    run("frames 1");
    EXPECT_FALSE(shown());
    run("prefs set " + std::string(core::options::kGhost) + " int 1");
    run("frames 1");
    EXPECT_TRUE(shown());

    // Seen by nothing: no collider or body anywhere on it.
    std::vector<const SceneObject*> parts{&ghost().object()};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->get<platform::RigidBody>(), nullptr) << parts[i]->path();
        EXPECT_EQ(parts[i]->get<platform::Collider>(), nullptr) << parts[i]->path();
        for (const auto& c : parts[i]->children()) parts.push_back(c.get());
    }
}

TEST_F(GhostCarTest, ARaceTrackRaceHasItsGhostToo) {
    saveBest("racetrack.1");
    loadLevel(2);
    EXPECT_TRUE(ghost().driving());
    EXPECT_TRUE(shown());
}

TEST_F(GhostCarTest, NoGhostWithoutABestRunOrInAParkingLevel) {
    loadLevel(5);
    EXPECT_FALSE(ghost().driving());
    EXPECT_FALSE(shown());
    saveBest("parking.1");
    loadLevel(3);
    EXPECT_FALSE(ghost().driving());
}

// A best run of an older simulation still drives the ghost from its poses, and the note says so;
// a damaged one gives no ghost and a line in the log.
TEST_F(GhostCarTest, AnOlderBestRunStillDrivesItsGhostAndADamagedOneNone) {
    saveBest("checkpoint.1");
    const auto file = dir.path() / platform::replay::ReplayLibrary::kFolder /
                      platform::replay::ReplayLibrary::bestName("checkpoint.1");
    std::string bytes = prefs_test::readBytes(file);
    const std::size_t simulationVersion = platform::replay::ReplayFile::kMagic.size() + 4;
    bytes[simulationVersion] = static_cast<char>(platform::replay::ReplayFile::kSimulationVersion + 7);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    loadLevel(5);
    ASSERT_TRUE(ghost().driving());
    EXPECT_TRUE(ghost().olderNote->object().activeSelf());

    bytes[bytes.size() - 3] ^= 0x5a;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    platform::Log::takeNew();
    loadLevel(5);
    EXPECT_FALSE(ghost().driving());
    EXPECT_FALSE(ghost().olderNote->object().activeSelf());
    bool said = false;
    for (const std::string& line : platform::Log::takeNew()) said = said || line.starts_with("Ghost: ");
    EXPECT_TRUE(said);
}

}  // namespace
