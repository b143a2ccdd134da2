/*
 * Builds the car body as one mesh, each face going to the material part that is current when it is
 * added. The lower body is a side outline, held as (z, y) points, that is triangulated for the two
 * flanks and swept across the width for the rim; the cabin and the fittings are quads and boxes
 * laid over it. The current part is state on the shared MeshGeometry, so extrude, cabin and
 * fittings leave it at paint when done.
 */
#include "platform/render/gl/CarBodyGeometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace platform {
namespace {

using Profile = std::vector<glm::vec2>;  // (z, y), counter-clockwise

constexpr float kHalfWidth = 0.9f;
constexpr float kAxle = 1.35f;
constexpr float kSill = 0.35f;
constexpr float kArchRadius = 0.42f;

void addArch(Profile& p, float centreZ) {
    constexpr int kSteps = 8;
    // Both ends are included, so the arch meets the sill: round z = -1.35 its nine points run from
    // z = -1.77 over the top at y = 0.77 to z = -0.93.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = std::numbers::pi_v<float> * (1 - static_cast<float>(i) / kSteps);
        p.push_back({centreZ + kArchRadius * std::cos(a), kSill + kArchRadius * std::sin(a)});
    }
}

// The side outline of the body below the windows, wheel arches cut out of its sill.
Profile lowerBody() {
    // The outline runs forward along the sill, up the nose and back over the top, which keeps it
    // counter-clockwise as triangulate() and the rim normals need.
    Profile p{{-2.3f, kSill}};
    addArch(p, -kAxle);
    addArch(p, kAxle);
    p.insert(p.end(), {{2.25f, kSill},
                       {2.32f, 0.6f},
                       {2.25f, 0.82f},
                       {0.95f, 0.95f},
                       {-1.85f, 0.97f},
                       {-2.3f, 0.92f},
                       {-2.33f, 0.6f}});
    return p;
}

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

// Ear clipping of a simple counter-clockwise polygon into triangles of its points.
std::vector<int> triangulate(const Profile& p) {
    std::vector<int> left(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> out;
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const glm::vec2 a = p[ia], b = p[ib], c = p[ic];
            if (cross(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            // A corner is cut off only if no other remaining point lies in its triangle, else the
            // cut would cross the outline.
            for (int j : left)
                if (j != ia && j != ib && j != ic && inside(p[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Each cut removes one point, so the 26 points of the lower body come to 24 triangles.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // degenerate outline: keep what was found
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

void extrude(MeshGeometry& g, const Profile& p) {
    const std::vector<int> tris = triangulate(p);
    for (float side : {kHalfWidth, -kHalfWidth}) {
        const glm::vec3 n{side > 0 ? 1.0f : -1.0f, 0, 0};
        auto v = [&](int i) { return MeshVertex{{side, p[i].y, p[i].x}, n, {p[i].x, p[i].y}}; };
        for (std::size_t t = 0; t < tris.size(); t += 3) g.addTriangle(v(tris[t]), v(tris[t + 1]), v(tris[t + 2]));
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
        // On a counter-clockwise outline the outside is to the right of the travel: along the sill
        // d is (1, 0) and the normal points straight down.
        const glm::vec2 d = glm::normalize(b - a);
        // The last condition keeps the flat sill between the wheels in paint: its ends, z = -0.93
        // and 0.93, are within reach of the arches but neither rises above the sill. The small
        // margins absorb rounding in the arch points.
        const bool arch =
            a.y > kSill - 1e-4f && b.y > kSill - 1e-4f && std::abs(std::abs(a.x) - kAxle) < kArchRadius + 1e-3f &&
            std::abs(std::abs(b.x) - kAxle) < kArchRadius + 1e-3f && (a.y > kSill + 1e-3f || b.y > kSill + 1e-3f);
        g.setPart(arch ? CarBodyGeometry::Trim : CarBodyGeometry::Paint);
        g.addQuad({-kHalfWidth, a.y, a.x}, {kHalfWidth, a.y, a.x}, {kHalfWidth, b.y, b.x}, {-kHalfWidth, b.y, b.x},
                  {0, -d.x, d.y});
        g.setPart(CarBodyGeometry::Paint);
    }
}

// The glasshouse: a frustum from the belt line to the roof, glass all round, with a painted roof
// and door pillars.
void cabin(MeshGeometry& g) {
    const float y0 = 0.95f, y1 = 1.42f, w0 = 0.8f, w1 = 0.64f;
    const float front0 = 0.95f, back0 = -1.8f, front1 = 0.1f, back1 = -1.1f;
    const glm::vec3 fl0{-w0, y0, front0}, fr0{w0, y0, front0}, bl0{-w0, y0, back0}, br0{w0, y0, back0};
    const glm::vec3 fl1{-w1, y1, front1}, fr1{w1, y1, front1}, bl1{-w1, y1, back1}, br1{w1, y1, back1};
    // The corners' order alone does not settle which way the cross product points, so a rough
    // outward direction picks the sign.
    auto normal = [](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        return glm::dot(n, outward) < 0 ? -n : n;
    };
    g.setPart(CarBodyGeometry::Glass);
    g.addQuad(fl0, fr0, fr1, fl1, normal(fl0, fr0, fr1, {0, 1, 1}));
    g.addQuad(br0, bl0, bl1, br1, normal(br0, bl0, bl1, {0, 1, -1}));
    g.addQuad(fr0, br0, br1, fr1, normal(fr0, br0, br1, {1, 0, 0}));
    g.addQuad(bl0, fl0, fl1, bl1, normal(bl0, fl0, fl1, {-1, 0, 0}));
    g.setPart(CarBodyGeometry::Paint);
    g.addBox({-w1 - 0.02f, y1, back1 - 0.04f}, {w1 + 0.02f, y1 + 0.05f, front1 + 0.04f});
    // B pillars, just proud of the side glass.
    for (float s : {1.0f, -1.0f}) {
        const float z = -0.45f, half = 0.06f;
        // The pillar's corners lie in the plane of the side glass; without this 12 mm offset the
        // two would fight for the same depth.
        const glm::vec3 out{s * 0.012f, 0, 0};
        const glm::vec3 a{s * w0, y0, z - half}, b{s * w0, y0, z + half}, c{s * w1, y1, z + half},
            d{s * w1, y1, z - half};
        g.addQuad(a + out, b + out, c + out, d + out, normal(a, b, c, {s, 0, 0}));
    }
}

void fittings(MeshGeometry& g) {
    g.setPart(CarBodyGeometry::Paint);
    // The bumpers are body-coloured, so a new paint covers the whole car.
    g.addBox({-0.93f, 0.3f, 2.18f}, {0.93f, 0.52f, 2.4f});    // front bumper
    g.addBox({-0.93f, 0.3f, -2.41f}, {0.93f, 0.55f, -2.2f});  // rear bumper
    g.setPart(CarBodyGeometry::Trim);
    g.addBox({-0.42f, 0.58f, 2.2f}, {0.42f, 0.74f, 2.33f});  // grille
    g.setPart(CarBodyGeometry::HeadLamps);
    // The mirrored lamp swaps and negates its x limits, so the first corner stays the lower one:
    // 0.5 to 0.84 becomes -0.84 to -0.5.
    for (float s : {1.0f, -1.0f}) g.addBox({s > 0 ? 0.5f : -0.84f, 0.64f, 2.2f}, {s > 0 ? 0.84f : -0.5f, 0.76f, 2.31f});
    g.setPart(CarBodyGeometry::TailLamps);
    for (float s : {1.0f, -1.0f})
        g.addBox({s > 0 ? 0.52f : -0.86f, 0.72f, -2.36f}, {s > 0 ? 0.86f : -0.52f, 0.86f, -2.2f});
    g.setPart(CarBodyGeometry::Paint);
}

}  // namespace

MeshGeometry CarBodyGeometry::build() {
    MeshGeometry g;
    g.setPart(Paint);
    extrude(g, lowerBody());
    cabin(g);
    fittings(g);
    g.setPart(PartCount - 1);  // every part exists, so materials line up with them
    return g;
}

}  // namespace platform
