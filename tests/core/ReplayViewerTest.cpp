#include <memory>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/PoseStreamReplay.h"
#include "core/ReplayViewer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;
using platform::replay::PoseSample;
using platform::replay::PoseStream;

// A stream of `seconds` in which the car drives along +z at 10 m/s and one tracked body along +x.
PoseStream straightRun(float seconds) {
    PoseStream s;
    s.bodies.push_back({"BotCar", "Traffic"});
    const int steps = static_cast<int>(seconds / 0.02f);
    for (int step = 0; step <= steps; step += PoseStream::kSampleSteps) {
        PoseSample p;
        p.step = static_cast<std::uint32_t>(step);
        p.car.position = {0, 0, 10 * static_cast<float>(p.time())};
        p.others.push_back({0, {{5 * static_cast<float>(p.time()), 0, 0}, {}}});
        s.samples.push_back(p);
    }
    return s;
}

class ReplayViewerTest : public testsupport::EngineFixture {
protected:
    platform::Scene* scene = nullptr;
    core::ReplayViewer* viewer = nullptr;

    void SetUp() override {
        scene = &load([](platform::Scene& s) {
            s.create("Car").transform().setPosition({100, 0, 100});
            s.create("Traffic").transform().setPosition({-50, 0, 0});
            s.create("Wheel").transform().setPosition({101, 0.3f, 101.5f});
            SceneObject& menu = s.create("Menu");
            menu.add<platform::Image>();
            menu.addChild("Box");
            SceneObject& screen = s.create("Screen");
            screen.add<core::ReplayViewer>().screen = screen;
            screen.setActive(false);
        });
        frames(1);
        viewer = scene->findAny("Screen")->get<core::ReplayViewer>();
    }

    SceneObject& at(const char* path) { return *scene->findAny(path); }

    void open(float seconds) {
        std::vector<platform::Ref<SceneObject>> bodies{at("Traffic")}, riders{at("Wheel")};
        viewer->open(std::make_unique<core::PoseStreamReplay>(straightRun(seconds), at("Car"), bodies, riders),
                     at("Menu"));
    }
};

// The world freezes under the viewer and what the menu draws hides, the menu itself staying active
// (its sequences go on); the car's wheel rides along with it; leaving puts the car, its wheel, the
// tracked body, the menu and the time scale back as they were.
TEST_F(ReplayViewerTest, PlaysOverAFrozenWorldAndLeavesItAsItWas) {
    engine.time().setTimeScale(0.5f);
    open(10);
    ASSERT_TRUE(viewer->playing());
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_TRUE(at("Menu").activeSelf());
    EXPECT_FALSE(at("Menu/Box").activeSelf());
    EXPECT_FALSE(at("Menu").get<platform::Image>()->enabled());
    EXPECT_TRUE(at("Screen").activeSelf());
    frames(60);  // a second of unscaled time at 1x
    EXPECT_NEAR(viewer->position(), 1, 0.02f);
    EXPECT_NEAR(at("Car").transform().position().z, 10, 0.3f);
    EXPECT_NEAR(at("Traffic").transform().position().x, 5, 0.15f);
    const glm::vec3 wheelOnCar = at("Wheel").transform().position() - at("Car").transform().position();
    EXPECT_NEAR(glm::length(wheelOnCar - glm::vec3(1, 0.3f, 1.5f)), 0, 1e-4f);

    viewer->Leave();
    EXPECT_FALSE(viewer->playing());
    EXPECT_EQ(at("Car").transform().position(), glm::vec3(100, 0, 100));
    EXPECT_EQ(at("Traffic").transform().position(), glm::vec3(-50, 0, 0));
    EXPECT_EQ(at("Wheel").transform().position(), glm::vec3(101, 0.3f, 101.5f));
    EXPECT_TRUE(at("Menu/Box").activeSelf());
    EXPECT_TRUE(at("Menu").get<platform::Image>()->enabled());
    EXPECT_FALSE(at("Screen").activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
}

// The speed steps through 0.25x..4x and stops at both ends; seeking holds to the run's span; the
// end pauses, and play from there starts over.
TEST_F(ReplayViewerTest, SpeedAndSeekingKeepToTheirRanges) {
    open(10);
    for (int i = 0; i < 5; ++i) viewer->Slower();
    EXPECT_EQ(viewer->speed(), 0.25f);
    for (int i = 0; i < 9; ++i) viewer->Faster();
    EXPECT_EQ(viewer->speed(), 4);
    frames(60);
    EXPECT_NEAR(viewer->position(), 4, 0.05f);

    struct Case {
        float from;
        int seeks;
        float expected;
    };
    constexpr Case kCases[] = {{4, -1, 0}, {1, -1, 0}, {0, 1, 5}, {8, 1, 10}, {10, 1, 10}};
    viewer->PlayPause();  // paused, so the position holds
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.from << " seek " << c.seeks);
        viewer->seek(c.from);
        if (c.seeks < 0) viewer->SeekBack();
        else viewer->SeekForward();
        EXPECT_NEAR(viewer->position(), c.expected, 1e-4f);
        EXPECT_NEAR(at("Car").transform().position().z, 10 * c.expected, 0.01f);
    }
    viewer->PlayPause();  // at the end: starts over
    frames(1);
    EXPECT_LT(viewer->position(), 1);
}

// Nothing recorded opens nothing, and the menu stays.
TEST_F(ReplayViewerTest, AnEmptyStreamOpensNothing) {
    std::vector<platform::Ref<SceneObject>> none;
    viewer->open(std::make_unique<core::PoseStreamReplay>(PoseStream{}, at("Car"), none), at("Menu"));
    EXPECT_FALSE(viewer->playing());
    EXPECT_TRUE(at("Menu/Box").activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
}

}  // namespace
