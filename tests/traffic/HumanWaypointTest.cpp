#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"
#include "traffic/HumanWaypoint.h"

namespace {

// A walker on a square of four waypoints 6 m apart, starting from standstill on the first.
class HumanWaypointTest : public testsupport::EngineFixture {};

TEST_F(HumanWaypointTest, SpeedsUpToItsWalkingSpeedAndWalksThroughEveryWaypoint) {
    const std::vector<glm::vec3> corners = {{0, 0, 0}, {0, 0, 6}, {6, 0, 6}, {6, 0, 0}};
    platform::Scene& s = load([&](platform::Scene& s) {
        platform::SceneObject& walker = s.create("Walker");
        auto& w = walker.add<traffic::HumanWaypoint>();
        w.maxSpeed = 1.5f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            platform::SceneObject& p = s.create("WP" + std::to_string(i));
            p.transform().setPosition(corners[i]);
            w.waypoints.emplace_back(p);
        }
    });
    auto& w = *s.findAny("Walker")->get<traffic::HumanWaypoint>();
    // maxSpeed / 2 seconds at 2 per second (passing the top by less than a frame's gain, cut back
    // the frame after), then never slower.
    frames(44);
    EXPECT_LT(w.speed, 1.5f);
    frames(2);
    EXPECT_NEAR(w.speed, 1.5f, 2.0f / 60);
    std::vector<float> closest(corners.size(), 1e9f);
    for (int f = 0; f < 30 * 60; ++f) {
        frames(1);
        EXPECT_FLOAT_EQ(w.speed, 1.5f);
        const glm::vec3 at = w.object().transform().position();
        for (std::size_t i = 0; i < corners.size(); ++i)
            closest[i] = std::min(closest[i], glm::distance(at, corners[i]));
    }
    for (float d : closest) EXPECT_LT(d, 0.1f);
}

}  // namespace
