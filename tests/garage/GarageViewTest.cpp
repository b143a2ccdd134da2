/*
 * Checks how ZarvoColor moves the garage camera frame by frame. `open` builds a small scene with
 * the camera and its markers and runs one frame; a test then calls an operation, which moves
 * markers or sets flags, runs more frames and compares positions. Sway and glides each cover a
 * fixed share of what is left per frame, 0.002 and 0.02, so the expected places can be worked out.
 * The flags in garageView keep the state between frames and are checked directly.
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

    // Each call loads a new scene and sets the three pointers again, so nothing taken from an
    // earlier call may be used afterwards. One frame has already run on return, and with sway the
    // camera has left `cameraAt` a little; tests therefore read their starting place after this
    // call.
    void open(glm::vec3 cameraAt, bool withSway = true) {
        load([&](Scene& s) {
            view = &s.create("View").add<garage::ZarvoColor>();
            camera = &s.create("Camera");
            camera->transform().setPosition(cameraAt);
            view->garageView.camera = *camera;
            // Without the sway's ends only the station glide moves the camera, so its share can be
            // measured alone.
            if (withSway) {
                view->garageView.targetNew = s.create("SwayEnd");
                view->garageView.targetNew->transform().setPosition({3, 1.8f, 6});
                view->garageView.targetNew2 = s.create("SwayEnd2");
                view->garageView.targetNew2->transform().setPosition({5, 1.8f, 6});
            }
            git = &s.create("Station");
            view->garageView.git = *git;
            view->garageView.burayaBak = s.create("Look");
            view->garageView.burayaBakDef = s.create("LookStation");
            view->garageView.carAnimator = s.create("Car").add<Animator>();
        });
        frames(1);
    }
};

TEST_F(GarageView, AStationGlideCoversSeventyPercentInASecondAndNeverSnaps) {
    open({0, 0, 0}, false);
    view->AnimColors();
    const glm::vec3 station{4.63f, 1.83f, 5.138f};
    EXPECT_EQ(git->transform().localPosition(), station);
    frames(60);
    // The camera starts at the origin, so its distance from there over the station's distance is
    // the share covered: 1 - 0.98^60, about 0.70.
    const float covered = glm::length(camera->transform().position()) / glm::length(station);
    EXPECT_NEAR(covered, 1 - std::pow(0.98f, 60), 1e-3);
    frames(600);
    // Each frame takes 0.02 of the rest, so the rest shrinks but is not jumped over, and genelOk
    // stays set.
    EXPECT_GT(glm::length(station - camera->transform().position()), 0.0f);
    EXPECT_TRUE(view->garageView.genelOk);
}

TEST_F(GarageView, TheSwayTurnsOutsideTheBandAndKeepsItsWayInside) {
    struct Case {
        float x;
        bool okBefore;
        bool okAfter;
    };
    // Below the band the heading turns to true and above it to false; at 4.0 either heading is
    // kept.
    const Case cases[] = {{3.79f, false, true}, {4.21f, true, false}, {4.0f, true, true}, {4.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " heading " << c.okBefore);
        open({c.x, 1.8f, 6});
        // `open` has already run a frame with the default heading. That moves the camera by about
        // 0.0024 at most, from 4.21 to 4.2076 for instance, so it is still on the same side of the
        // band when the case's heading is set.
        view->garageView.ok = c.okBefore;
        frames(1);
        EXPECT_EQ(view->garageView.ok, c.okAfter);
    }
    open({4, 1.8f, 6});
    const float before = camera->transform().position().x;
    frames(1);
    EXPECT_NEAR(camera->transform().position().x, before + 0.002f * (3 - before), 1e-5)
        << "0.002 of the way to targetNew";
}

// One frame's steps in their order: the sway, then the station glide from where the sway left
// the camera and the look at the look point where it stands, then the look point's glide. Run
// in another order the camera would stand about 6e-5 off in x, or look 0.02 further along.
TEST_F(GarageView, AFrameSwaysThenGlidesToTheStationThenGlidesTheLookPoint) {
    open({4, 1.8f, 6});
    view->BackDon();
    const glm::vec3 start = camera->transform().position();
    const glm::vec3 swayEnd = view->garageView.targetNew->transform().position();
    const glm::vec3 station = git->transform().position();
    const glm::vec3 lookedAt = view->garageView.burayaBak->transform().position();
    const glm::vec3 lookStation = view->garageView.burayaBakDef->transform().position();
    frames(1);
    const glm::vec3 expected = glm::mix(glm::mix(start, swayEnd, 0.002f), station, 0.02f);
    const glm::vec3 at = camera->transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-5);
    EXPECT_NEAR(at.y, expected.y, 1e-5);
    EXPECT_NEAR(at.z, expected.z, 1e-5);
    const glm::vec3 forward = camera->transform().forward();
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(lookedAt - at)), 1, 1e-6);
    const glm::vec3 lookNow = view->garageView.burayaBak->transform().position();
    EXPECT_NEAR(glm::length(lookNow - glm::mix(lookedAt, lookStation, 0.02f)), 0, 1e-6);
    // The look point has moved on since the camera was aimed, so the camera must not point exactly
    // at its new place. This check fails if the look point glides first.
    EXPECT_LT(glm::dot(forward, glm::normalize(lookNow - at)), 1 - 1e-6);
}

TEST_F(GarageView, CloseUpsStopTheCarAnimatorForGoodAndBackRestartsTheSway) {
    open({4, 1.8f, 6});
    view->AnimColors();
    view->AnimStickers();
    EXPECT_FALSE(view->garageView.carAnimator->enabled());
    EXPECT_TRUE(view->garageView.genelOk);
    // BackDon clears genelOk, which lets the sway run again, but it does not switch the animator
    // back on.
    view->BackDon();
    EXPECT_FALSE(view->garageView.genelOk);
    EXPECT_FALSE(view->garageView.carAnimator->enabled());
    EXPECT_EQ(view->garageView.burayaBakDef->transform().localPosition(), glm::vec3(0, 0, 1));
}

TEST_F(GarageView, EnteringTheGarageOnlyMovesTheCameraMarker) {
    open({4, 1.8f, 6});
    view->GarageHareket();
    EXPECT_EQ(git->transform().localPosition(), glm::vec3(4.947f, 1.321f, 6));
    EXPECT_TRUE(view->garageView.hareket);
    EXPECT_FALSE(view->garageView.targetHareket);
    EXPECT_FALSE(view->garageView.genelOk);
    // The look marker still stands at the origin where it was created, whereas BackDon would have
    // put it at (0, 0, 1).
    EXPECT_EQ(view->garageView.burayaBakDef->transform().localPosition(), glm::vec3(0));
}

}  // namespace
