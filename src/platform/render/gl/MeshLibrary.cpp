/*
 * Turns a requested shape and size into a shared GPU mesh and a scaling matrix. get works out
 * which geometry the request needs, builds and uploads it on first demand, and afterwards answers
 * from the map. Only a capsule's proportions enter the key; other sizes live in the matrix alone.
 * The map owns the meshes, so an entry's pointer must not outlive the library.
 */
#include "platform/render/gl/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/CarBodyGeometry.h"
#include "platform/render/gl/MeshGeometry.h"

namespace platform {
namespace {

constexpr float kCapsuleStep = 0.1f;  // proportions are rounded to this many diameters

// The car body as built is in metres; squeeze it into a unit box centred on the origin.
MeshGeometry unitCarBody() {
    MeshGeometry g = CarBodyGeometry::build();
    // The box starts inside out, so the first vertex sets both ends.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : g.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const glm::vec3 centre = (lo + hi) * 0.5f, extent = hi - lo;
    for (MeshVertex& v : g.vertices) {
        v.position = (v.position - centre) / extent;
        // Positions are divided by the extent, so normals are multiplied by it to stay
        // perpendicular to the squeezed surface, then brought back to length 1.
        v.normal = glm::normalize(v.normal * extent);
    }
    return g;
}

MeshGeometry inOnePart(MeshGeometry g) {
    std::vector<std::uint32_t> all;
    // The indices of every part already refer to the one vertex list, so they join without an
    // offset.
    for (const auto& part : g.parts) all.insert(all.end(), part.begin(), part.end());
    g.parts = {std::move(all)};
    return g;
}

MeshGeometry build(MeshShape shape, int capsuleSteps) {
    switch (shape) {
        case MeshShape::Box: return MeshGeometry::box();
        case MeshShape::Cylinder: return MeshGeometry::cylinder();
        case MeshShape::Wedge: return MeshGeometry::wedge();
        case MeshShape::Plane: return MeshGeometry::plane();
        case MeshShape::Sphere: return MeshGeometry::sphere();
        case MeshShape::CarBody: return unitCarBody();
        case MeshShape::Capsule: return MeshGeometry::capsule(capsuleSteps * kCapsuleStep);
        case MeshShape::Quad: return MeshGeometry::quad();
        case MeshShape::GhostBody: return inOnePart(unitCarBody());
    }
    return MeshGeometry::box();
}

}  // namespace

MeshLibrary::Entry MeshLibrary::get(const Mesh& mesh) {
    const glm::vec3 s = mesh.size;
    int capsuleSteps = 0;
    glm::vec3 fit = s;
    switch (mesh.shape) {
        // A plane has no thickness, so size.y is ignored; a 0 there would make the matrix
        // singular. The quad does the same with z.
        case MeshShape::Plane: fit = {s.x, 1, s.z}; break;
        case MeshShape::Quad: fit = {s.x, s.y, 1}; break;
        case MeshShape::Sphere: fit = glm::vec3(s.x); break;
        case MeshShape::Capsule:
            // Height over diameter, in tenths: a size of x 0.5 and y 1.2 gives 24 steps, built 2.4
            // high and scaled by 0.5 to 1.2. The least, 10, is a capsule with no straight part.
            // The floor under x avoids dividing by zero.
            capsuleSteps = std::max(10, static_cast<int>(std::lround(s.y / std::max(s.x, 1e-4f) / kCapsuleStep)));
            fit = glm::vec3(s.x);
            break;
        default: break;
    }
    auto& slot = meshes_[{mesh.shape, capsuleSteps}];
    if (!slot) {
        const bool doubleSided = mesh.shape == MeshShape::Plane || mesh.shape == MeshShape::Quad;
        slot = std::make_unique<GpuMesh>(build(mesh.shape, capsuleSteps), doubleSided);
    }
    return {slot.get(), glm::scale(glm::mat4(1), fit)};
}

}  // namespace platform
