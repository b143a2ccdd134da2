#include <gtest/gtest.h>

#include "platform/render/gl/CarBodyGeometry.h"

namespace {

using platform::CarBodyGeometry;

// The paint is the whole car's colour: seen from straight ahead, behind or either side, the
// outermost faces of the body (bumpers, flanks) are paint, not trim.
TEST(CarBodyGeometry, ThePaintReachesEveryOuterFaceOfTheBody) {
    const platform::MeshGeometry g = CarBodyGeometry::build();
    glm::vec3 lo(1e9f), hi(-1e9f), paintLo(1e9f), paintHi(-1e9f);
    for (std::size_t part = 0; part < g.parts.size(); ++part)
        for (std::uint32_t i : g.parts[part]) {
            const glm::vec3 p = g.vertices[i].position;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            if (part == CarBodyGeometry::Paint) {
                paintLo = glm::min(paintLo, p);
                paintHi = glm::max(paintHi, p);
            }
        }
    EXPECT_FLOAT_EQ(paintLo.z, lo.z) << "the rear";
    EXPECT_FLOAT_EQ(paintHi.z, hi.z) << "the front";
    EXPECT_FLOAT_EQ(paintLo.x, lo.x) << "the left";
    EXPECT_FLOAT_EQ(paintHi.x, hi.x) << "the right";
    EXPECT_FLOAT_EQ(paintHi.y, hi.y) << "the roof";
}

}  // namespace
