#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/DrawLists.h"

namespace {

using namespace platform;

MeshInstance at(glm::vec3 p, glm::vec3 size = glm::vec3(1)) {
    return {glm::scale(glm::translate(glm::mat4(1), p), size), glm::vec4(1), glm::vec4(0)};
}

FrameContents::Batch unitBoxes(std::vector<MeshInstance> copies, bool transparent = false) {
    return {nullptr, 0, nullptr, transparent, !transparent, false, glm::vec3(0), glm::vec3(0.5f), std::move(copies)};
}

// A camera at the origin looking along +z with a 100 m far clip (GL looks down -z: mirror z).
DrawLists::Camera lookingAhead() {
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    return {glm::perspective(glm::radians(60.0f), 16.0f / 9, 0.3f, 100.0f) * view, glm::vec3(0)};
}

std::vector<glm::vec3> drawnPositions(const DrawLists& lists, const DrawLists::Range& r) {
    std::vector<glm::vec3> out;
    for (std::size_t i = r.first; i < r.first + r.count; ++i) out.emplace_back(lists.instances()[i].model[3]);
    return out;
}

TEST(DrawLists, ACameraDrawsOnlyWhatIsInItsViewNearestFirst) {
    FrameContents frame;
    frame.batches.push_back(unitBoxes({at({0, 0, 50}), at({0, 0, -5}), at({0, 0, 10}), at({0, 0, 150}), at({80, 0, 10}),
                                       at({0, 0, 100.3f}), at({0, 0, 140}, {2, 2, 90})}));
    DrawLists lists;
    lists.build(frame, {lookingAhead()}, nullptr, 16);
    // Behind, beyond the far clip and far off to the side are left out; a box whose near face
    // pokes through the far clip and a long one reaching back into view stay.
    const std::vector<glm::vec3> drawn = drawnPositions(lists, lists.view(0).batches[0]);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].z, 10);
    EXPECT_EQ(drawn[1].z, 50);
    EXPECT_NEAR(drawn[2].z, 100.3f, 1e-4);
    EXPECT_EQ(drawn[3].z, 140);
    EXPECT_EQ(lists.viewInstances(), 4u);
}

TEST(DrawLists, BlendedCopiesGoFarthestFirst) {
    FrameContents frame;
    frame.batches.push_back(unitBoxes({at({0, 0, 10}), at({0, 0, 30}), at({0, 0, 20})}, true));
    DrawLists lists;
    lists.build(frame, {lookingAhead()}, nullptr, 16);
    const std::vector<glm::vec3> drawn = drawnPositions(lists, lists.view(0).batches[0]);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].z, 30);
    EXPECT_EQ(drawn[2].z, 10);
}

FrameContents::PointLight lamp(glm::vec3 p, float range, float intensity = 1, bool perVertex = false) {
    return {p, glm::vec3(0, 0, 1), glm::vec3(intensity), range, -1, false, perVertex};
}

// A spot aiming along +z with a 40 degree cone.
FrameContents::PointLight spot(glm::vec3 p, float range) {
    return {p, glm::vec3(0, 0, 1), glm::vec3(1), range, std::cos(glm::radians(20.0f)), true, false};
}

TEST(DrawLists, EachCopyCarriesOnlyTheLampsThatReachItTheStrongestWhenMany) {
    FrameContents frame;
    frame.batches.push_back(unitBoxes({at({0, 0, 20}), at({30, 0, 40})}));
    // Five lamps round the first box and one out of reach of both, a sixth far out of view.
    for (int i = 0; i < 5; ++i) frame.lights.push_back(lamp({-2.0f + i, 2, 20}, 3 + i * 0.5f, 0.2f + 0.2f * i));
    frame.lights.push_back(lamp({10, 0, 30}, 5));
    frame.lights.push_back(lamp({0, 0, -500}, 5));
    DrawLists lists;
    lists.build(frame, {lookingAhead()}, nullptr, 16);
    const DrawLists::View& view = lists.view(0);
    EXPECT_EQ(view.lights.size(), 6u);  // the one behind the camera lights nothing seen
    const MeshInstance& near = lists.instances()[view.batches[0].first];
    const MeshInstance& far = lists.instances()[view.batches[0].first + 1];
    // The four strongest of the five lamps that reach it; the weakest (intensity 0.2) is dropped.
    std::vector<float> brightness;
    for (int k = 0; k < 4; ++k) {
        ASSERT_GE(near.lights[k], 0);
        brightness.push_back(view.lights[static_cast<std::size_t>(near.lights[k])]->color.r);
    }
    for (float b : brightness) EXPECT_GT(b, 0.3f);
    EXPECT_EQ(far.lights, glm::vec4(-1));
}

// A spot lights a copy only where its cone reaches: ahead of it, not beside or behind it however
// near. A lamp lit at the corners goes to the copy's other list, so it takes no pixel lamp's place.
TEST(DrawLists, ASpotReachesOnlyWhatItsConeMeetsAndCornerLampsAreKeptApart) {
    struct Case {
        glm::vec3 box;
        bool lit;
    };
    constexpr Case kCases[] = {
        {{0, 0, 18}, true}, {{0, 0, 12}, true}, {{5, 0, 12}, false}, {{1.8f, 0, 12}, true}, {{0, 0, 6}, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.box.x << " " << c.box.z);
        FrameContents frame;
        frame.batches.push_back(unitBoxes({at(c.box)}));
        frame.lights.push_back(spot({0, 0, 8}, 20));
        frame.lights.push_back(lamp({0, 3, 12}, 30, 1, true));
        DrawLists lists;
        lists.build(frame, {lookingAhead()}, nullptr, 16);
        const MeshInstance& copy = lists.instances()[lists.view(0).batches[0].first];
        EXPECT_EQ(copy.lights[0] >= 0, c.lit);
        EXPECT_EQ(copy.lights[1], -1);
        ASSERT_GE(copy.vertexLights[0], 0);
        EXPECT_TRUE(lists.view(0).lights[static_cast<std::size_t>(copy.vertexLights[0])]->perVertex);
    }
}

// The sun's map seen from straight above, 120 m across round the origin.
glm::mat4 sunOverhead() {
    return glm::ortho(-60.0f, 60.0f, -60.0f, 60.0f, 1.0f, 450.0f) *
           glm::lookAt(glm::vec3(0, 200, 0), glm::vec3(0), glm::vec3(0, 0, 1));
}

// An opaque batch's copies come in runs by what their pixels need (a pixel lamp, the sun's map,
// the fog), nearest first within each run; a blended batch keeps its far-to-near order in one run
// shaded with all that any of its copies needs.
TEST(DrawLists, CopiesComeInRunsShadedAlike) {
    using S = DrawLists::Shading;
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "blended" : "opaque");
        FrameContents frame;
        // Lit by the lamp and in the map; in the map (two); past the fog start and in the map; past
        // it and beyond the map's edge.
        frame.batches.push_back(
            unitBoxes({at({0, 0, 25}), at({0, 0, 80}), at({0, 0, 10}), at({0, 0, 40}), at({0, 0, 20})}, transparent));
        frame.lights.push_back(lamp({0, 2, 10}, 5));
        DrawLists::Camera camera = lookingAhead();
        camera.fogStart = 35;
        const glm::mat4 sun = sunOverhead();
        DrawLists lists;
        lists.build(frame, {camera}, &sun, 16);
        const DrawLists::View& view = lists.view(0);
        struct Run {
            unsigned shading;
            std::vector<float> z;
        };
        const std::vector<Run> expected =
            transparent ? std::vector<Run>{{S::kPixelLamps | S::kShadowed | S::kFogged, {80, 40, 25, 20, 10}}}
                        : std::vector<Run>{{S::kShadowed | S::kFogged, {40}},
                                           {S::kFogged, {80}},
                                           {S::kPixelLamps | S::kShadowed, {10}},
                                           {S::kShadowed, {20, 25}}};
        ASSERT_EQ(view.draws.size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r) {
            EXPECT_EQ(view.draws[r].batch, 0u);
            EXPECT_EQ(view.draws[r].shading, expected[r].shading);
            const std::vector<glm::vec3> drawn = drawnPositions(lists, view.draws[r].range);
            ASSERT_EQ(drawn.size(), expected[r].z.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].z, expected[r].z[i]);
        }
        // Without a shadow map this frame, nothing is shadowed.
        lists.build(frame, {camera}, nullptr, 16);
        for (const DrawLists::Draw& d : lists.view(0).draws) EXPECT_EQ(d.shading & S::kShadowed, 0u);
    }
}

// Slabs on the ground hide only each other: their runs come after everything else, the highest
// first, so a line is drawn before the road under it and the road before the ground. A blended
// slab keeps its place among the blended.
TEST(DrawLists, FloorsComeAfterTheRestHighestFirst) {
    FrameContents frame;
    frame.batches.push_back(unitBoxes({at({0, 0.01f, 30}, {8, 0.02f, 40}), at({0, 0.5f, 20})}));  // a road, a crate
    frame.batches.push_back(unitBoxes({at({0, 0, 30}, {200, 0, 200})}));                          // the ground
    frame.batches.push_back(unitBoxes({at({0, 0.025f, 30}, {0.2f, 0.01f, 40})}));                 // a line
    frame.batches.push_back(unitBoxes({at({0, 0.05f, 15}, {2, 0.1f, 2})}, true));                 // a puddle
    DrawLists lists;
    lists.build(frame, {lookingAhead()}, nullptr, 16);
    struct Run {
        std::size_t batch;
        bool floor;
        float y;
    };
    constexpr Run kExpected[] = {
        {0, false, 0.5f}, {3, false, 0.05f}, {2, true, 0.025f}, {0, true, 0.01f}, {1, true, 0}};
    const std::vector<DrawLists::Draw>& draws = lists.view(0).draws;
    ASSERT_EQ(draws.size(), std::size(kExpected));
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].batch, kExpected[i].batch);
        EXPECT_EQ(draws[i].floor, kExpected[i].floor);
        ASSERT_EQ(draws[i].range.count, 1u);
        EXPECT_FLOAT_EQ(lists.instances()[draws[i].range.first].model[3].y, kExpected[i].y);
    }
}

TEST(DrawLists, TheSunsCastersAreThoseInItsViewLessFlatSlabsOnTheGround) {
    FrameContents frame;
    frame.batches.push_back(
        unitBoxes({at({0, 0.5f, 0}),                            // a crate: casts
                   at({0, 0.05f, 0}, {50, 0.1f, 50}),           // a road slab: does not
                   at({0, 4, 0}, {6, 0.1f, 6}),                 // a canopy up high: casts
                   at({2, 0.55f, 0}, {0.015f, 0.08f, 3.6f}),    // a stripe on a car's side: upright, casts
                   at({500, 0.5f, 0})}));                       // far outside the map: does not
    frame.batches.push_back(unitBoxes({at({0, 1, 0})}, true));  // glass casts nothing
    const glm::mat4 sun = sunOverhead();
    DrawLists lists;
    for (int i = 0; i < DrawLists::kStillBuilds; ++i) lists.build(frame, {lookingAhead()}, &sun, 16);
    const std::vector<glm::vec3> casters = drawnPositions(lists, lists.stillCasters()[0]);
    ASSERT_EQ(casters.size(), 3u);
    EXPECT_EQ(casters[0].y, 0.5f);
    EXPECT_EQ(casters[1].y, 4);
    EXPECT_EQ(casters[2].x, 2);
    EXPECT_EQ(lists.stillCasters()[1].count, 0u);
    EXPECT_FALSE(lists.anyMoving());
}

// A caster in the same place for kStillBuilds builds is still; the still ones' signature changes
// when one of them starts moving or settles, and not while only moving ones move, nor when one
// at rest is nudged by less than its shadow can show.
TEST(DrawLists, CastersThatStayPutAreKeptApartFromThoseThatMove) {
    const glm::mat4 sun = sunOverhead();
    struct Step {
        float carX;
        int builds;
        std::size_t still, moving;
        bool sameSignature;
    };
    constexpr int kSettling = DrawLists::kStillBuilds - 1;
    // clang-format off
    constexpr Step kSteps[] = {
        {3, kSettling, 0, 2, true},  // nothing has stood long enough yet: nothing still
        {3, 1, 2, 0, false},         // now both have
        {3.2f, 1, 1, 1, false},      // the car drives off: it leaves the still layer
        {3.4f, 1, 1, 1, true},       // and keeps driving: the still layer holds
        {3.4f, kSettling - 1, 1, 1, true},  // it stops, not yet for long
        {3.4f, 1, 2, 0, false},      // back in the still layer
        {3.4005f, 1, 2, 0, true},    // a half-millimetre nudge: still where it was
    };
    // clang-format on
    DrawLists lists;
    std::uint64_t signature = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(testing::Message() << "car at " << step.carX);
        FrameContents frame;
        frame.batches.push_back(unitBoxes({at({0, 0.5f, 0}), at({step.carX, 0.5f, 0})}));
        for (int i = 0; i < step.builds; ++i) lists.build(frame, {lookingAhead()}, &sun, 16);
        EXPECT_EQ(lists.stillCasters()[0].count, step.still);
        EXPECT_EQ(lists.movingCasters()[0].count, step.moving);
        EXPECT_EQ(lists.anyMoving(), step.moving > 0);
        EXPECT_EQ(lists.stillSignature() == signature, step.sameSignature);
        signature = lists.stillSignature();
    }
}

}  // namespace
