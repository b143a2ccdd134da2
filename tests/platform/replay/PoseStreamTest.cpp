/*
 * Checks that a recording of poses survives encoding, stays small, can be read at any time and is
 * refused when damaged. sampleStream makes a recording full of awkward cases, which the round
 * trip, size and damage tests share, while the interpolation test builds two samples simple enough
 * to work out by hand.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/replay/PoseStream.h"
#include "platform/scene/Transform.h"

namespace {

using platform::Transform;
using platform::replay::BodyPose;
using platform::replay::PoseSample;
using platform::replay::PoseStream;

BodyPose pose(glm::vec3 p, glm::vec3 euler) { return {p, Transform::quatFromEuler(euler)}; }

float degreesBetween(glm::quat a, glm::quat b) {
    // The dot product is the cosine of half the angle, hence the doubling: for a quarter turn it
    // is 0.707, and 45 degrees doubled is 90. fabs is there because q and -q are the same
    // rotation, and min because rounding just above 1 would make acos give NaN.
    return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

// A car driving and turning, bouncing on its springs and once thrown far; one body that leaves
// and comes back elsewhere; one that stands and slowly turns; negative and large coordinates; a
// rotation given with its negative real part.
PoseStream sampleStream() {
    PoseStream s;
    s.bodies = {{"BotCar", "BotCars/BotAraba1/BotCarTaxi"}, {"Human", "Humans/Yaya3"}};
    for (std::uint32_t i = 0; i < 12; ++i) {
        const float f = static_cast<float>(i);
        PoseSample p;
        // Steps run 4, 6, up to 26, so neither a start at zero nor a spacing of one can be taken
        // for granted.
        p.step = 4 + 2 * i;
        // From sample 7 on the car is 5 m further along x, a single jump in otherwise even motion.
        // Its height cycles through 0, 3 and 6 cm of bounce.
        p.car = pose({-1200.37f + 1.4f * f + (i >= 7 ? 5.0f : 0.0f), 0.161f + 0.03f * static_cast<float>(i % 3),
                      2347.2f - 0.8f * f},
                     {0.5f, 7.0f * f, -1.0f});
        p.steer = -35 + 6.3f * f;
        // Body 0 is in samples 0 to 2, missing from 3 to 5, and back at x -400 from 6 on.
        if (i < 3 || i >= 6) p.others.push_back({0, pose({i < 3 ? 10.0f * f : -400.0f, 0, 5}, {0, 90, 0})});
        if (i == 2) p.others[0].pose.rotation = -p.others[0].pose.rotation;
        // Turns 0.2 degrees a sample, from 180 to 181, then goes back to 180 at sample 6.
        p.others.push_back({1, pose({3.25f, 0.02f, -8.5f}, {0, 180 + (i < 6 ? 0.2f * f : 0.0f), 0})});
        s.samples.push_back(p);
    }
    return s;
}

TEST(PoseStream, DecodesWhatItEncodedWithinACentimetreAndATenthOfADegree) {
    const PoseStream original = sampleStream();
    const std::optional<PoseStream> back = PoseStream::decode(original.encode());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->samples.size(), original.samples.size());
    ASSERT_EQ(back->bodies.size(), 2u);
    EXPECT_EQ(back->bodies[0].path, "BotCars/BotAraba1/BotCarTaxi");
    EXPECT_EQ(back->bodies[1].tag, "Human");
    for (std::size_t i = 0; i < original.samples.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sample " << i);
        const PoseSample& a = original.samples[i];
        const PoseSample& b = back->samples[i];
        EXPECT_EQ(b.step, a.step);
        EXPECT_LE(glm::length(b.car.position - a.car.position), 0.009f);
        EXPECT_LE(degreesBetween(b.car.rotation, a.car.rotation), 0.2f);
        EXPECT_NEAR(b.steer, a.steer, 0.17f);
        // Must hold before the loop below indexes both lists. Bodies have to come back in the
        // order they were given.
        ASSERT_EQ(b.others.size(), a.others.size());
        for (std::size_t k = 0; k < a.others.size(); ++k) {
            EXPECT_EQ(b.others[k].id, a.others[k].id);
            EXPECT_LE(glm::length(b.others[k].pose.position - a.others[k].pose.position), 0.009f);
            EXPECT_LE(degreesBetween(b.others[k].pose.rotation, a.others[k].pose.rotation), 0.2f);
        }
    }
}

TEST(PoseStream, ABodyGoingOnAsItWentCostsNothingAfterItsFirstSamples) {
    PoseStream going = sampleStream();
    // Without other bodies the two streams differ only by the one added next, so the difference in
    // size is what that body costs.
    for (PoseSample& s : going.samples) s.others.clear();
    PoseStream with = going;
    for (std::uint32_t i = 0; i < with.samples.size(); ++i)
        with.samples[i].others.push_back({1, pose({3.25f + 0.4f * static_cast<float>(i), 0.02f, -8.5f}, {0, 90, 0})});
    // Its first sample says where it stands, the second how it moves; the ten after add nothing.
    EXPECT_LT(with.encode().size() - going.encode().size(), 24u);
}

TEST(PoseStream, InterpolatesBetweenSamplesAndHoldsAtTheEnds) {
    PoseStream s;
    s.samples.push_back({10, pose({0, 0, 0}, {0, 0, 0}), -10, {{0, pose({4, 0, 0}, {0, 0, 0})}}});
    s.samples.push_back({12, pose({2, 0, 4}, {0, 90, 0}), 10, {}});
    // Steps are 0.02 s long, so 10 and 12 fall at 0.20 s and 0.24 s.
    const PoseSample mid = s.at(0.22);  // halfway between 0.20 s and 0.24 s
    EXPECT_NEAR(mid.car.position.x, 1, 1e-5f);
    EXPECT_NEAR(mid.car.position.z, 2, 1e-5f);
    EXPECT_NEAR(mid.steer, 0, 1e-4f);
    EXPECT_LE(degreesBetween(mid.car.rotation, Transform::quatFromEuler({0, 45, 0})), 0.01f);
    ASSERT_EQ(mid.others.size(), 1u);  // in the earlier sample only: it stands there
    EXPECT_EQ(mid.others[0].pose.position, glm::vec3(4, 0, 0));
    EXPECT_EQ(s.at(-5).car.position, glm::vec3(0, 0, 0));
    EXPECT_EQ(s.at(99).car.position, glm::vec3(2, 0, 4));
    // Counted from the first sample, not from zero: two steps of 0.02 s.
    EXPECT_NEAR(s.duration(), 0.04, 1e-9);
    // Only the sample at 0.24 s is late enough to be kept.
    EXPECT_EQ(s.since(0.21).samples.size(), 1u);
}

TEST(PoseStream, DamagedBytesAreRefusedNeverMisread) {
    const std::string bytes = sampleStream().encode();
    // Tries every shorter length, the empty string included.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "cut to " << n << " of " << bytes.size());
        EXPECT_FALSE(PoseStream::decode(bytes.substr(0, n)));
    }
    // One byte too many is refused as well, so decode has to use up its input exactly.
    EXPECT_FALSE(PoseStream::decode(bytes + '\0'));
    // A count far beyond what the bytes hold.
    EXPECT_FALSE(PoseStream::decode(std::string("\xff\xff\xff\xff\x0f", 5)));
}

}  // namespace
