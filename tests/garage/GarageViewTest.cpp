/*
 * Checks how the garage camera moves between its idle sway and the close-up stations. Choosing a
 * station places a marker at once and sets genelOk, and the camera then closes a fixed share of
 * the remaining distance each frame. Without a station it drifts between two sway ends, with ok
 * holding the direction. Going back clears genelOk but leaves the car's animator stopped.
 */
#include <cmath>

#include <glm/glm.hpp>

#include "garage/ZarvoColor.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The garage camera and its markers, all roots, so local and world positions agree.
class GarageView : public testsupport::EngineFixture {
protected:
    garage::ZarvoColor* view = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* git = nullptr;

    void open(glm::vec3 cameraAt, bool withSway = true) {
        load([&](Scene& s) {
            view = &s.create("View").add<garage::ZarvoColor>();
            camera = &s.create("Camera");
            camera->transform().setPosition(cameraAt);
            view->camera = *camera;
            if (withSway) {
                view->targetNew = s.create("SwayEnd");
                // Both sway ends share the camera's height and depth in the sway tests, so only x
                // changes.
                view->targetNew->transform().setPosition({3, 1.8f, 6});
                view->targetNew2 = s.create("SwayEnd2");
                view->targetNew2->transform().setPosition({5, 1.8f, 6});
            }
            git = &s.create("Station");
            view->git = *git;
            view->burayaBak = s.create("Look");
            view->burayaBakDef = s.create("LookStation");
            view->carAnimator = s.create("Car").add<Animator>();
        });
        // One frame has already run when open() returns, so the camera may have moved a little
        // from cameraAt.
        frames(1);
    }
};

TEST_F(GarageView, AStationGlideCoversSeventyPercentInASecondAndNeverSnaps) {
    open({0, 0, 0}, false);
    view->AnimColors();
    const glm::vec3 station{4.63f, 1.83f, 5.138f};
    EXPECT_EQ(git->transform().localPosition(), station);
    frames(60);
    // The camera starts at the origin, so its distance from there divided by the station's is the
    // share covered.
    const float covered = glm::length(camera->transform().position()) / glm::length(station);
    // Each frame leaves 98 percent of the distance, and 0.98^60 is about 0.30, so about 70 percent
    // is covered after 60 frames.
    EXPECT_NEAR(covered, 1 - std::pow(0.98f, 60), 1e-3);
    frames(600);
    EXPECT_GT(glm::length(station - camera->transform().position()), 0.0f);
    EXPECT_TRUE(view->genelOk);
}

TEST_F(GarageView, TheSwayTurnsOutsideTheBandAndKeepsItsWayInside) {
    struct Case { float x; bool okBefore; bool okAfter; };
    // 3.79 and 4.21 lie just outside the band and force a direction whatever ok was. At 4.0 both
    // directions are tried, and each must be kept.
    const Case cases[] = {{3.79f, false, true}, {4.21f, true, false}, {4.0f, true, true}, {4.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " heading " << c.okBefore);
        open({c.x, 1.8f, 6});
        // The direction is set after open(), because the frame run there may already have changed
        // it.
        view->ok = c.okBefore;
        frames(1);
        EXPECT_EQ(view->ok, c.okAfter);
    }
    open({4, 1.8f, 6});
    // The position is read back instead of assumed to be 4. From about 4 towards 3, one step is
    // about -0.002.
    const float before = camera->transform().position().x;
    frames(1);
    EXPECT_NEAR(camera->transform().position().x, before + 0.002f * (3 - before), 1e-5) << "0.002 of the way to targetNew";
}

TEST_F(GarageView, CloseUpsStopTheCarAnimatorForGoodAndBackRestartsTheSway) {
    open({4, 1.8f, 6});
    view->AnimColors();
    view->AnimStickers();
    EXPECT_FALSE(view->carAnimator->enabled());
    EXPECT_TRUE(view->genelOk);
    view->BackDon();
    EXPECT_FALSE(view->genelOk);
    EXPECT_FALSE(view->carAnimator->enabled());
    EXPECT_EQ(view->burayaBakDef->transform().localPosition(), glm::vec3(0, 0, 1));
}

TEST_F(GarageView, EnteringTheGarageOnlyMovesTheCameraMarker) {
    open({4, 1.8f, 6});
    view->GarageHareket();
    // No frame runs after the call, so these values are its direct effects and not the result of
    // any camera movement.
    EXPECT_EQ(git->transform().localPosition(), glm::vec3(4.947f, 1.321f, 6));
    EXPECT_TRUE(view->hareket);
    EXPECT_FALSE(view->targetHareket);
    EXPECT_FALSE(view->genelOk);
    EXPECT_EQ(view->burayaBakDef->transform().localPosition(), glm::vec3(0));
}

}  // namespace
