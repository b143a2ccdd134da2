#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Scene.h"
#include "traffic/WaypointLaw.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using traffic::WaypointLaw;

// A follower at the origin facing +z and a route of marker objects, in a scene that never runs.
struct Route {
    platform::Scene scene{"Law", 0};
    SceneObject& follower = scene.create("Follower");
    std::vector<Ref<SceneObject>> points;
    int current = 0;

    explicit Route(std::initializer_list<glm::vec3> at) {
        for (glm::vec3 p : at) {
            SceneObject& o = scene.create("WP" + std::to_string(points.size()));
            o.transform().setPosition(p);
            points.emplace_back(o);
        }
    }
    void follow(float radius, float step, float turnBlend) {
        WaypointLaw::follow(follower.transform(), points, current, radius, step, turnBlend);
    }
    glm::vec3 position() const { return follower.transform().position(); }
    float yaw() const { return follower.transform().eulerAngles().y; }
};

TEST(WaypointLaw, AWaypointCountsAsReachedOnlyInsideTheRadius) {
    // 1.5 away is not inside a radius of 1.5; just under is.
    struct Case {
        float distance;
        int currentAfter;
    };
    for (Case c : {Case{1.5f, 0}, Case{1.49f, 1}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.distance);
        Route r{{0, 0, c.distance}, {0, 0, 50}};
        r.follow(1.5f, 0, 0);
        EXPECT_EQ(r.current, c.currentAfter);
    }
}

TEST(WaypointLaw, PassesAtMostOneWaypointAFrameAndWrapsAfterTheLast) {
    // All three inside the radius: one a frame, the last followed by the first.
    Route r{{0, 0, 0.2f}, {0, 0, 0.4f}, {0, 0, 0.6f}};
    for (int expected : {1, 2, 0, 1}) {
        r.follow(1.5f, 0, 0);
        EXPECT_EQ(r.current, expected);
    }
}

TEST(WaypointLaw, MovesStraightTowardsTheWaypointNeverBeyondItHeightIncluded) {
    Route r{{0, 3, 4}};
    r.follow(0.1f, 2.5f, 0);
    EXPECT_NEAR(r.position().y, 1.5f, 1e-5f);
    EXPECT_NEAR(r.position().z, 2.0f, 1e-5f);
    r.follow(0.1f, 100, 0);
    EXPECT_NEAR(glm::distance(r.position(), glm::vec3(0, 3, 4)), 0, 1e-5f);
    // A route of one waypoint: it stays on it.
    r.follow(0.1f, 100, 1);
    EXPECT_EQ(r.current, 0);
    EXPECT_NEAR(glm::distance(r.position(), glm::vec3(0, 3, 4)), 0, 1e-5f);
}

TEST(WaypointLaw, TurnsLevelByTheBlendClampedToOne) {
    struct Case {
        float blend;
        float yaw;
    };
    // A waypoint due east (yaw 90): half the blend goes halfway, anything past 1 arrives, 0 and
    // below (a frame of dt 0) keep the heading.
    for (Case c : {Case{0.5f, 45}, Case{1, 90}, Case{7, 90}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.blend);
        Route r{{10, 5, 0}};
        r.follow(0.1f, 0, c.blend);
        EXPECT_NEAR(r.yaw(), c.yaw, 1e-3f);
        EXPECT_NEAR(r.follower.transform().eulerAngles().x, 0, 1e-3f) << "the target is level";
    }
    // A tilted follower levels out.
    Route tilted{{0, 0, 10}};
    tilted.follower.transform().setEulerAngles({20, 0, 10});
    tilted.follow(0.1f, 0, 1);
    EXPECT_NEAR(glm::dot(tilted.follower.transform().up(), glm::vec3(0, 1, 0)), 1, 1e-5f);
}

TEST(WaypointLaw, StandingAboveTheWaypointKeepsTheRotation) {
    Route r{{0, 2, 0}, {0, 2, 0}};
    r.follower.transform().setEulerAngles({0, 30, 0});
    r.follow(0.1f, 0, 1);
    EXPECT_NEAR(r.yaw(), 30, 1e-3f);
}

TEST(WaypointLaw, AnEmptyRouteOrAMissingTargetLeavesTheFollowerWhereItIs) {
    Route empty{};
    empty.follow(1.5f, 5, 1);
    EXPECT_EQ(empty.position(), glm::vec3(0));

    Route r{{0, 0, 10}, {10, 0, 10}};
    r.follower.transform().setPosition({0, 0, 9});
    r.scene.roots()[2]->destroy();
    r.scene.processDestroys();
    r.follow(1.5f, 5, 1);
    EXPECT_EQ(r.current, 1);
    EXPECT_EQ(r.position(), glm::vec3(0, 0, 9));
}

TEST(WaypointLaw, SpeedUpCutsALoweredTopAtOnceAndOtherwiseAcceleratesUnclamped) {
    EXPECT_FLOAT_EQ(WaypointLaw::speedUp(20, 8, 2, 0.1f), 8);
    EXPECT_FLOAT_EQ(WaypointLaw::speedUp(20, 8, 2, 0), 8);
    EXPECT_FLOAT_EQ(WaypointLaw::speedUp(7.9f, 8, 2, 0.1f), 8.1f);
    EXPECT_FLOAT_EQ(WaypointLaw::speedUp(8, 8, 2, 0.1f), 8);
}

}  // namespace
