#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "levels/CheckpointRoutes.h"
#include "levels/ParkingLayouts.h"
#include "levels/RaceTrackCourses.h"
#include "platform/carkit/CarRig.h"
#include "scenes/CityMap.h"
#include "scenes/ParkingLevelBays.h"
#include "scenes/PoliceCarModel.h"

namespace {

using levels::StreetPlace;

// Coordinates count half blocks, and streets run along the even ones. So (3, 4) is on a street
// because z is even, while (3, 5) lies inside a block.
bool onStreet(StreetPlace p) {
    const int last = scenes::cityGridHalfBlocks();
    const bool inGrid = p.x >= 0 && p.x <= last && p.z >= 0 && p.z <= last;
    return inGrid && (p.x % 2 == 0 || p.z % 2 == 0);
}

// A place the car drives to straight from `from`: the same street line, or a corner's turn
// (the two places on streets that cross at a junction one half block away at most).
bool reachableInOneTurn(StreetPlace from, StreetPlace to) {
    // Sharing a coordinate only counts when it is even, because an odd one is no street. From (2,
    // 0) to (2, 8) passes on the shared line, while (2, 0) to (5, 2) fails, as x differs by 3.
    // Both places are expected to be on streets already.
    const bool sameLineX = from.x == to.x && from.x % 2 == 0;
    const bool sameLineZ = from.z == to.z && from.z % 2 == 0;
    return sameLineX || sameLineZ || (std::abs(from.x - to.x) <= 2 && std::abs(from.z - to.z) <= 2);
}

TEST(CheckpointRoutes, EveryGateAndStartLiesOnAStreetAndChainsGrowWithTheLevel) {
    int previousCount = 0, previousReward = 0;
    for (std::size_t i = 0; i < levels::kCheckpointRoutes.size(); ++i) {
        const levels::CheckpointRoute& r = levels::kCheckpointRoutes[i];
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        EXPECT_TRUE(onStreet(r.start));
        // A start with an even x is on a street running along z, so it must face 0 or 180;
        // otherwise it must face 90 or 270. A junction, where both are even, counts as the first
        // kind.
        EXPECT_TRUE(r.start.x % 2 == 0 ? r.heading == 0 || r.heading == 180 : r.heading == 90 || r.heading == 270)
            << "the start faces along its street";
        EXPECT_GE(r.count, 3);
        EXPECT_LE(r.count, levels::kMaxCheckpoints);
        // Neighbouring levels may have equally many checkpoints, but the reward has to rise each
        // time.
        EXPECT_GE(r.count, previousCount);
        EXPECT_GT(r.reward, previousReward);
        // The first leg runs from the start place, later ones from the checkpoint before.
        StreetPlace from = r.start;
        for (int k = 0; k < r.count; ++k) {
            const StreetPlace to = r.chain[static_cast<std::size_t>(k)];
            SCOPED_TRACE(testing::Message() << "checkpoint " << k + 1);
            EXPECT_TRUE(onStreet(to));
            // Needed separately, because reachableInOneTurn accepts a place as reachable from
            // itself.
            EXPECT_TRUE(from.x != to.x || from.z != to.z);
            EXPECT_TRUE(reachableInOneTurn(from, to));
            from = to;
        }
        previousCount = r.count;
        previousReward = r.reward;
    }
    EXPECT_EQ(levels::kCheckpointRoutes.front().count, 3);
    EXPECT_EQ(levels::kCheckpointRoutes.back().count, 12);
    EXPECT_EQ(levels::kCheckpointRoutes.front().reward, 500);
    EXPECT_EQ(levels::kCheckpointRoutes.back().reward, 5000);
}

TEST(RaceTrackCourses, GrowLongerAndPayMoreWithTheLevel) {
    int previousGates = 0, previousReward = 0;
    for (const levels::RaceTrackCourse& c : levels::kRaceTrackCourses) {
        SCOPED_TRACE(testing::Message() << c.laps << " laps of " << c.sectors);
        // Length is laps times sectors, so 2 laps of 6 and 3 laps of 4 count as equal, and fewer
        // laps are fine if the product does not fall.
        EXPECT_GE(c.laps * c.sectors, previousGates);
        EXPECT_GT(c.reward, previousReward);
        previousGates = c.laps * c.sectors;
        previousReward = c.reward;
    }
}

TEST(ParkingLayouts, MarginsShrinkRewardsGrowAndObstaclesFit) {
    // Also an upper limit for the first level, whose margin must be below 10.
    float previousMargin = 10;
    int previousGold = 0;
    for (std::size_t i = 0; i < levels::kParkingLayouts.size(); ++i) {
        const levels::ParkingLayout& l = levels::kParkingLayouts[i];
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        EXPECT_LT(l.margin, previousMargin);
        EXPECT_GT(l.margin, 0);
        EXPECT_GT(l.gold, previousGold);
        EXPECT_GE(l.obstacleCount, 1);
        EXPECT_LE(l.obstacleCount, levels::kMaxObstacles);
        previousMargin = l.margin;
        previousGold = l.gold;
    }
    EXPECT_EQ(levels::kParkingLayouts.front().gold, 300);
    EXPECT_EQ(levels::kParkingLayouts.back().gold, 3000);
}

// A player parks up to whatever closes the bay: the nearest wall or barrier facing each side of it
// stands on that edge, where the car's solid body, touching it, leaves the paint inside the bay
// (the paint reaches past the body), or stands well clear of it.
TEST(ParkingLayouts, WallsAndBarriersCloseTheBayAtItsEdge) {
    for (std::size_t i = 0; i < levels::kParkingLayouts.size(); ++i) {
        const levels::ParkingLayout& l = levels::kParkingLayouts[i];
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        // The bay's half extents along world x and z (every yaw here is a multiple of 90).
        const bool turned = static_cast<int>(l.bay.yaw) % 180 != 0;
        const float across = (scenes::kPoliceCarBody.x + l.margin) / 2,
                    along = (scenes::kPoliceCarBody.z + l.margin) / 2;
        const float bayX = turned ? along : across, bayZ = turned ? across : along;
        // How far the paint reaches past the solid body, along world x and z.
        const glm::vec3 solid = platform::carkit::CarRigLayout{}.bodySize;
        const float overhangAcross = (scenes::kPoliceCarBody.x - solid.x) / 2,
                    overhangAlong = (scenes::kPoliceCarBody.z - solid.z) / 2;
        const float overhangX = turned ? overhangAlong : overhangAcross,
                    overhangZ = turned ? overhangAcross : overhangAlong;
        float nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};  // -x, +x, -z, +z
        for (int k = 0; k < l.obstacleCount; ++k) {
            const levels::ParkingObstacle& o = l.obstacles[static_cast<std::size_t>(k)];
            if (o.kind != levels::ParkingObstacle::Wall && o.kind != levels::ParkingObstacle::Barrier) continue;
            const float thick = (o.kind == levels::ParkingObstacle::Wall ? 0.4f : 0.3f) / 2, half = o.length / 2;
            const bool lengthAlongX = static_cast<int>(o.yaw) % 180 != 0;
            const float oX = lengthAlongX ? half : thick, oZ = lengthAlongX ? thick : half;
            // Only what faces a side, its length alongside: a wall off past a corner closes nothing.
            const float rawX = std::abs(o.x - l.bay.x) - bayX - oX, rawZ = std::abs(o.z - l.bay.z) - bayZ - oZ;
            if (lengthAlongX ? rawX >= 0 : rawZ >= 0) continue;
            // How far the paint of a car touching it would stand out of the bay (below 0: inside).
            float& side = lengthAlongX ? nearest[o.z < l.bay.z ? 2 : 3] : nearest[o.x < l.bay.x ? 0 : 1];
            side = std::min(side, lengthAlongX ? rawZ + overhangZ : rawX + overhangX);
        }
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE(testing::Message() << "side " << side);
            const float out = nearest[side];
            EXPECT_TRUE((out >= -0.1f && out <= scenes::kCornerReach) || out >= 1.5f) << out;
        }
    }
}

}  // namespace
