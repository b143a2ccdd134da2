/*
 * Measures the ground plan of an area's meshes, then surrounds it with rows of hills and four box
 * colliders, all under one child named "Edge". The measuring walks the whole object tree before
 * that child exists, so a second call would count the first ring's hills and build a larger ring
 * outside them.
 */
#include "scenes/AreaEdge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

constexpr float kMargin = 30;       // metres of open ground between the area and its bank
constexpr float kHillSpacing = 34;  // metres between hill centres along a side
// Exceeds the spacing by 12, so neighbouring hills overlap and leave no gap.
constexpr float kHillWidth = 46;
constexpr float kBankHeight = 4;
constexpr glm::vec4 kHillColors[] = {{0.28f, 0.42f, 0.22f, 1}, {0.33f, 0.46f, 0.24f, 1}, {0.3f, 0.38f, 0.2f, 1}};

struct Extent {
    // Starts inside out, so the first corner sets both ends, and a tree without meshes is still
    // inside out when empty() looks.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool empty() const { return lo.x > hi.x; }
};

// The ground plan of every mesh under `o`, in the area's own coordinates.
void grow(const SceneObject& o, const SceneObject& area, Extent& e) {
    if (const auto* r = o.get<platform::MeshRenderer>()) {
        const glm::vec3 half = glm::abs(r->mesh.size) * 0.5f;
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // Goes through world space and back, so the rotation and scale of every object
                // between the mesh and the area count.
                const glm::vec3 corner = o.transform().transformPoint({sx * half.x, 0, sz * half.z});
                const glm::vec3 local = area.transform().inverseTransformPoint(corner);
                e.lo = glm::min(e.lo, glm::vec2(local.x, local.z));
                e.hi = glm::max(e.hi, glm::vec2(local.x, local.z));
            }
    }
    for (const auto& child : o.children()) grow(*child, area, e);
}

// Hills along one side from `from` to `to`, their feet `outward` of the line.
void hillsAlong(SceneObject& edge, platform::Material* const (&looks)[3], glm::vec2 from, glm::vec2 to,
                glm::vec2 outward, int& count) {
    const float length = glm::length(to - from);
    // Rounding up keeps the step within the spacing: a side of 160 gives 5 steps of 32 and, with
    // both ends included, 6 hills.
    const int n = std::max(1, static_cast<int>(std::ceil(length / kHillSpacing)));
    for (int i = 0; i <= n; ++i) {
        const glm::vec2 at =
            glm::mix(from, to, static_cast<float>(i) / static_cast<float>(n)) + outward * (kHillWidth * 0.35f);
        // A steady pattern of heights, so the skyline is not a row of equal bumps.
        const float height =
            14 + 9 * std::sin(static_cast<float>(count) * 2.3f) + 5 * std::sin(static_cast<float>(count) * 0.7f);
        // The vertical scale is twice the height because half the sphere rises above its centre.
        // For count 0 the height is 14 and the centre lies 2.1 below the ground, so the top stands
        // at 11.9.
        SceneObject& hill = addMeshPart(edge, "Hill" + std::to_string(count), Mesh::sphere(1), *looks[count % 3],
                                        {at.x, -height * 0.15f, at.y});
        hill.transform().setLocalScale({kHillWidth, height * 2, kHillWidth});
        ++count;
    }
}

// A collider without a mesh: it stops bodies but draws nothing. Raising it by half its height puts
// its base at the edge's own level.
void bank(SceneObject& edge, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    SceneObject& o = edge.addChild(name);
    o.transform().setLocalPosition({centre.x, kBankHeight / 2, centre.y});
    o.add<platform::BoxCollider>(glm::vec3(size.x, kBankHeight, size.y));
}

}  // namespace

void buildAreaEdge(SceneObject& area, float ground) {
    Extent e;
    grow(area, area, e);
    if (e.empty()) return;
    const glm::vec2 lo = e.lo - kMargin, hi = e.hi + kMargin;
    SceneObject& edge = area.addChild("Edge");
    edge.transform().setLocalPosition({0, ground, 0});
    platform::Material* looks[3];
    for (int i = 0; i < 3; ++i)
        looks[i] = &makeMaterial(area.scene(), area.name() + "Hill" + std::to_string(i), kHillColors[i]);
    int count = 0;
    hillsAlong(edge, looks, {lo.x, lo.y}, {hi.x, lo.y}, {0, -1}, count);
    hillsAlong(edge, looks, {hi.x, lo.y}, {hi.x, hi.y}, {1, 0}, count);
    hillsAlong(edge, looks, {hi.x, hi.y}, {lo.x, hi.y}, {0, 1}, count);
    hillsAlong(edge, looks, {lo.x, hi.y}, {lo.x, lo.y}, {-1, 0}, count);
    const glm::vec2 mid = (lo + hi) * 0.5f, size = hi - lo;
    // The banks stand on the line itself and run its full length, so their ends overlap at the
    // corners and close the ring.
    bank(edge, "BankNorth", {mid.x, lo.y}, {size.x, 1});
    bank(edge, "BankSouth", {mid.x, hi.y}, {size.x, 1});
    bank(edge, "BankWest", {lo.x, mid.y}, {1, size.y});
    bank(edge, "BankEast", {hi.x, mid.y}, {1, size.y});
}

}  // namespace scenes
