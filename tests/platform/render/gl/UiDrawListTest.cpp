#include <cmath>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "platform/render/gl/UiDrawList.h"

namespace {

using platform::UiDrawList;

UiDrawList::Quad quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    return {{}, {a, b, c, d}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 1, 1, 1}};
}

float area(const UiDrawList::Quad& q) {
    float twice = 0;
    for (int i = 0; i < 4; ++i)
        twice += q.corners[i].x * q.corners[(i + 1) % 4].y - q.corners[(i + 1) % 4].x * q.corners[i].y;
    return std::abs(twice) / 2;
}

// Clipped to an area, a quad inside it is kept as it is, one outside it is dropped, and one
// across its edge is cut there with its texture coordinates.
TEST(UiDrawList, ClippingKeepsDropsOrCutsAQuad) {
    UiDrawList list;
    list.clipTo(UiDrawList::Bounds{{0, 0}, {100, 100}});
    list.beginItem({&list, 0}, false);
    list.add(quad({10, 10}, {20, 10}, {20, 20}, {10, 20}));
    list.beginItem({&list, 1}, false);
    list.add(quad({110, 10}, {120, 10}, {120, 20}, {110, 20}));
    list.beginItem({&list, 2}, false);
    list.add(quad({-10, 50}, {10, 50}, {10, 60}, {-10, 60}));
    ASSERT_EQ(list.items().size(), 2u) << "the quad outside makes no item";
    EXPECT_EQ(list.quad(0), quad({10, 10}, {20, 10}, {20, 20}, {10, 20}));
    const UiDrawList::Item& cut = list.items()[1];
    ASSERT_EQ(cut.count, 1u);
    const UiDrawList::Quad& q = list.quad(cut.first);
    EXPECT_FLOAT_EQ(cut.bounds.min.x, 0);
    EXPECT_FLOAT_EQ(cut.bounds.max.x, 10);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(q.uvs[i].x, q.corners[i].x == 0 ? 0.5f : 1.0f, 1e-6f) << "corner " << i;
}

// A turned quad across a corner of the area is cut to the part inside it, whose texture
// coordinates are where the whole quad had them.
TEST(UiDrawList, ATurnedQuadIsCutWithItsPictureInPlace) {
    UiDrawList list;
    list.clipTo(UiDrawList::Bounds{{0, 0}, {100, 100}});
    list.beginItem({&list, 0}, false);
    const UiDrawList::Quad diamond = quad({0, -10}, {10, 0}, {0, 10}, {-10, 0});
    list.add(diamond);
    ASSERT_EQ(list.items().size(), 1u);
    const glm::vec2 origin = diamond.corners[0];
    const glm::mat2 uvToPlace(diamond.corners[1] - origin, diamond.corners[3] - origin);
    float shown = 0;
    for (std::size_t i = 0; i < list.items()[0].count; ++i) {
        const UiDrawList::Quad& piece = list.quad(list.items()[0].first + i);
        shown += area(piece);
        for (int c = 0; c < 4; ++c) {
            EXPECT_GE(glm::min(piece.corners[c].x, piece.corners[c].y), -1e-4f);
            EXPECT_LT(glm::distance(origin + uvToPlace * piece.uvs[c], piece.corners[c]), 1e-4f);
        }
    }
    EXPECT_NEAR(shown, area(diamond) / 4, 1e-3f);
}

}  // namespace
