/*
 * Builds shapes in code as a vertex list shared by all parts and one index list per part.
 * addTriangle and addQuad append their own vertices and fix the winding from the normals, so the
 * shapes built on them may list corners either way round. The plane writes its indices directly,
 * to share vertices between cells, and must get the winding right itself. The sphere and the
 * capsule each hand a profile of rings to revolve, which sweeps it about the y axis.
 */
#include "platform/render/gl/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace platform {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void MeshGeometry::setPart(int index) {
    // Only ever grows the list, so going back to an earlier part keeps its triangles and adds to
    // them.
    if (static_cast<int>(parts.size()) <= index) parts.resize(index + 1);
    current_ = index;
}

std::size_t MeshGeometry::indexCount() const {
    std::size_t n = 0;
    for (const auto& p : parts) n += p.size();
    return n;
}

void MeshGeometry::addTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    // Taken before the vertices go in, so it is the index of the first of them.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Wound so the face is front-facing from the side its normals point to.
    const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // The sum of the three normals stands for the face's side, as they may differ on a curved
    // surface. Whole vertices are swapped, so each position keeps its own normal and uv.
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) vertices.insert(vertices.end(), {a, c, b});
    else vertices.insert(vertices.end(), {a, b, c});
    indices().insert(indices().end(), {base, base + 1, base + 2});
}

void MeshGeometry::addQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Corners given clockwise are turned round, so every face is front-facing from its normal.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, d);
    // The uvs below go by the order after any swap: a keeps (0, 0) and c keeps (1, 1), while (1,
    // 0) goes to whichever corner now stands second.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(),
                    {{a, normal, {0, 0}}, {b, normal, {1, 0}}, {c, normal, {1, 1}}, {d, normal, {0, 1}}});
    // Two triangles share the diagonal from a to c, so the corners should lie in one plane and
    // form a convex outline.
    indices().insert(indices().end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshGeometry::addBox(glm::vec3 lo, glm::vec3 hi) {
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    addQuad({x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {1, 0, 0});
    addQuad({x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {-1, 0, 0});
    addQuad({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0});
    addQuad({x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x0, y0, z0}, {0, -1, 0});
    addQuad({x1, y0, z1}, {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {0, 0, 1});
    addQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, -1});
}

MeshGeometry MeshGeometry::box() {
    MeshGeometry g;
    g.addBox(glm::vec3(-0.5f), glm::vec3(0.5f));
    return g;
}

// `cells` must be at least 1, since the uvs divide by it. The default 16 gives 17 x 17 = 289
// vertices and 16 * 16 * 6 = 1536 indices.
MeshGeometry MeshGeometry::plane(int cells) {
    MeshGeometry g;
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            const float u = static_cast<float>(column) / cells, v = static_cast<float>(row) / cells;
            // Row 0 lies at z = 0.5 and later rows go towards -z, which makes the order a, b, c
            // below front-facing from +y.
            g.vertices.push_back({{u - 0.5f, 0, 0.5f - v}, {0, 1, 0}, {u, v}});
        }
    // A row holds cells + 1 vertices: with 16 cells, row 1 starts at index 17.
    const auto at = [cells](int row, int column) { return static_cast<std::uint32_t>(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const std::uint32_t a = at(row, column), b = at(row, column + 1), c = at(row + 1, column + 1),
                                d = at(row + 1, column);
            g.indices().insert(g.indices().end(), {a, b, c, a, c, d});
        }
    return g;
}

MeshGeometry MeshGeometry::quad() {
    MeshGeometry g;
    g.addQuad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return g;
}

MeshGeometry MeshGeometry::cylinder(int segments) {
    MeshGeometry g;
    for (int i = 0; i < segments; ++i) {
        // Angles run from +z towards +x. The last segment ends at a full turn with u = 1 rather
        // than wrapping to 0, so the texture does not run backwards across the seam.
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        const glm::vec3 n0{std::sin(a0), 0, std::cos(a0)}, n1{std::sin(a1), 0, std::cos(a1)};
        const glm::vec3 p0 = n0 * 0.5f, p1 = n1 * 0.5f;
        const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        const glm::vec3 up{0, 0.5f, 0};
        // The side's normals point straight out from the axis and match between neighbouring
        // segments, so it shades as round.
        g.addTriangle({p0 - up, n0, {u0, 0}}, {p1 - up, n1, {u1, 0}}, {p1 + up, n1, {u1, 1}});
        g.addTriangle({p0 - up, n0, {u0, 0}}, {p1 + up, n1, {u1, 1}}, {p0 + up, n0, {u0, 1}});
        // The caps have vertices of their own with flat normals, which keeps the rim sharp. Their
        // uvs are x and z moved by 0.5, a disc that just fits 0..1.
        const glm::vec2 c{0.5f, 0.5f};
        g.addTriangle({up, {0, 1, 0}, c}, {p0 + up, {0, 1, 0}, c + glm::vec2(p0.x, p0.z)},
                      {p1 + up, {0, 1, 0}, c + glm::vec2(p1.x, p1.z)});
        g.addTriangle({-up, {0, -1, 0}, c}, {p1 - up, {0, -1, 0}, c + glm::vec2(p1.x, p1.z)},
                      {p0 - up, {0, -1, 0}, c + glm::vec2(p0.x, p0.z)});
    }
    return g;
}

MeshGeometry MeshGeometry::wedge() {
    MeshGeometry g;
    const float h = 0.5f;
    // Perpendicular to the slope, which rises along (0, 1, 1): the dot product with (0, 1, -1) is
    // 0.
    const glm::vec3 slope = glm::normalize(glm::vec3(0, 1, -1));
    g.addQuad({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
    g.addQuad({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
    g.addQuad({-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}, slope);
    g.addTriangle({{h, -h, -h}, {1, 0, 0}, {0, 0}}, {{h, -h, h}, {1, 0, 0}, {1, 0}}, {{h, h, h}, {1, 0, 0}, {1, 1}});
    g.addTriangle({{-h, -h, h}, {-1, 0, 0}, {0, 0}}, {{-h, -h, -h}, {-1, 0, 0}, {1, 0}},
                  {{-h, h, h}, {-1, 0, 0}, {0, 1}});
    return g;
}

namespace {

// A sphere-like surface of revolution about y: ring r at height y(r) and radius rad(r).
template <class Profile>
MeshGeometry revolve(int rings, int segments, Profile profile) {
    MeshGeometry g;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Called with ring and segment numbers one past the last band, so `profile` must
            // answer for 0 to `rings` inclusive.
            auto vertex = [&](int ri, int si) {
                const auto [y, radius, normalY] = profile(ri);
                const float a = 2 * kPi * si / segments;
                const glm::vec3 out{std::sin(a), 0, std::cos(a)};
                // The outward part follows from the normal having length 1: a normalY of 0.6
                // leaves 0.8. The max keeps rounding from putting a negative number under the
                // root.
                const glm::vec3 n =
                    glm::normalize(out * std::sqrt(std::max(0.0f, 1 - normalY * normalY)) + glm::vec3(0, normalY, 0));
                return MeshVertex{out * radius + glm::vec3(0, y, 0),
                                  n,
                                  {static_cast<float>(si) / segments, static_cast<float>(ri) / rings}};
            };
            const MeshVertex a = vertex(r, s), b = vertex(r, s + 1), c = vertex(r + 1, s + 1), d = vertex(r + 1, s);
            // Where a ring shrinks to a pole, two corners of the band meet and one of its two
            // triangles has practically no area; the other closes the cap.
            g.addTriangle(a, c, b);
            g.addTriangle(a, d, c);
        }
    }
    return g;
}

// revolve unpacks these by position, so their order matters. normalY is the y part of a unit
// normal, within -1..1.
struct Ring {
    float y, radius, normalY;
};

}  // namespace

MeshGeometry MeshGeometry::sphere(int rings, int segments) {
    return revolve(rings, segments, [rings](int r) {
        // With 12 rings, ring 6 is at a quarter turn: height 0, radius 0.5 and a level normal.
        const float phi = kPi * r / rings;  // 0 at the top
        return Ring{0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi)};
    });
}

MeshGeometry MeshGeometry::capsule(float height, int rings, int segments) {
    // rings per hemisphere; one more band joins them as the straight middle.
    const float middle = std::max(height - 1, 0.0f) / 2;
    // With 6 rings there are 13 bands. Rings 6 and 7 both sit at a quarter turn with radius 0.5,
    // one at +middle and one at -middle, and the band between them is the straight side.
    return revolve(2 * rings + 1, segments, [rings, middle](int r) {
        const bool top = r <= rings;
        const float phi = top ? kPi / 2 * r / rings : kPi / 2 + kPi / 2 * (r - rings - 1) / rings;
        return Ring{0.5f * std::cos(phi) + (top ? middle : -middle), 0.5f * std::sin(phi), std::cos(phi)};
    });
}

}  // namespace platform
