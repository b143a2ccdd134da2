/*
 * Checks how a replay takes the picture over from a car's cameras, cycles through its views and
 * hands the picture back. The fixture builds a small scene, with or without the car's own views,
 * and the tests drive begin(), NextCamera() and end() in that order. Results are read from which
 * cameras are enabled and which view objects are active, so nothing is rendered to compare.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"
#include "vehicle/ReplayCamera.h"
#include "vehicle/ZarvoCamera.h"

namespace {

using platform::SceneObject;
using vehicle::ReplayCamera;

// A car with its chase camera and its three other views, and the replay's camera beside it.
class ReplayCameraTest : public testsupport::EngineFixture {
protected:
    // Null until build() has run; the helpers below dereference it unchecked, so build() comes
    // first in a test.
    platform::Scene* scene = nullptr;

    void build(bool withCarViews) {
        scene = &load(
            [withCarViews](platform::Scene& s) {
                SceneObject& car = s.create("Car");
                auto& chase = s.create("Chase").add<platform::Camera>();
                SceneObject& o = s.create("Replay");
                // Starts disabled, so a later true from ownDraws() shows that the replay switched
                // it on.
                o.add<platform::Camera>().setEnabled(false);
                auto& replay = o.add<ReplayCamera>();
                replay.car = car;
                replay.chaseCamera = chase;
                // Leaves carViews unset and the car without child objects, so shows() can only be
                // used after build(true).
                if (!withCarViews) return;
                auto& views = car.add<vehicle::ZarvoCamera>();
                views.Camera1 = chase;
                views.Camera2 = car.addChild("Seat");
                views.Camera3 = car.addChild("Bonnet");
                views.Camera4 = car.addChild("High");
                views.CarKarakter = car.addChild("Driver");
                // Only the chase view is left on at the start, matching a car that has not changed
                // view.
                for (const char* v : {"Seat", "Bonnet", "High"}) car.child(v)->setActive(false);
                replay.carViews = views;
            },
            withCarViews ? "WithViews" : "WithoutViews");
        frames(1);
    }
    ReplayCamera& replay() { return *scene->findAny("Replay")->get<ReplayCamera>(); }
    bool ownDraws() { return scene->findAny("Replay")->get<platform::Camera>()->enabled(); }
    bool chaseDraws() { return scene->findAny("Chase")->get<platform::Camera>()->enabled(); }
    bool shows(const char* view) { return scene->findAny(std::string("Car/") + view)->activeSelf(); }
};

// Its own camera draws the chase, orbit and free views with the car's chase camera off; the car's
// views are the car's own cameras; leaving gives back the view the car had, the driver still out
// of the car where they had got out.
TEST_F(ReplayCameraTest, CyclesTheSixViewsAndGivesTheCarItsViewBack) {
    build(true);
    // Views count from zero: 3 is Camera4, the "High" object, which end() must bring back.
    scene->findAny("Car")->get<vehicle::ZarvoCamera>()->showView(3);
    scene->findAny("Car/Driver")->setActive(false);
    replay().begin();
    EXPECT_EQ(replay().mode, ReplayCamera::Chase);
    EXPECT_TRUE(ownDraws());
    EXPECT_FALSE(chaseDraws());
    EXPECT_FALSE(shows("High"));
    struct Step {
        ReplayCamera::Mode mode;
        bool own;
        const char* view;
    };
    // Starting from Chase, six presses visit the other five modes and wrap round to Chase.
    constexpr Step kSteps[] = {{ReplayCamera::Seat, false, "Seat"}, {ReplayCamera::Bonnet, false, "Bonnet"},
                               {ReplayCamera::High, false, "High"}, {ReplayCamera::Orbit, true, nullptr},
                               {ReplayCamera::Free, true, nullptr}, {ReplayCamera::Chase, true, nullptr}};
    for (const Step& s : kSteps) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode);
        replay().NextCamera();
        frames(1);
        EXPECT_EQ(replay().mode, s.mode);
        EXPECT_EQ(ownDraws(), s.own);
        if (s.own) {
            EXPECT_FALSE(chaseDraws());
        }
        if (s.view) {
            EXPECT_TRUE(shows(s.view));
        }
    }
    replay().end();
    EXPECT_FALSE(ownDraws());
    EXPECT_TRUE(shows("High"));
    EXPECT_FALSE(shows("Driver"));
    // The car was on its high view at begin(), so the chase camera must not come back on.
    EXPECT_FALSE(chaseDraws());
    EXPECT_EQ(scene->findAny("Car")->get<vehicle::ZarvoCamera>()->sayi, 3);
}

// With carViews unset, one press skips Seat, Bonnet and High. Here the chase camera was drawing
// before begin(), so end() must turn it on again.
TEST_F(ReplayCameraTest, WithoutTheCarsViewsTheChaseGoesStraightToTheOrbit) {
    build(false);
    replay().begin();
    replay().NextCamera();
    EXPECT_EQ(replay().mode, ReplayCamera::Orbit);
    replay().end();
    EXPECT_TRUE(chaseDraws());
    EXPECT_FALSE(ownDraws());
}

}  // namespace
