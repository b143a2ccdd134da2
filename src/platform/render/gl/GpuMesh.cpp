/*
 * Packs a CPU mesh into one vertex buffer and one index buffer, and draws ranges of the index
 * buffer instanced. The constructor records in the vertex array what stays the same from draw to
 * draw; draw then points the instance attributes at the caller's buffer, as that and the first
 * instance may differ each time. Construction, drawing and destruction all call GL, so the context
 * must be current for each.
 */
#include "platform/render/gl/GpuMesh.h"

#include <cstdint>

#include <glm/common.hpp>

#include "platform/render/gl/MeshGeometry.h"

namespace platform {
namespace {
// The constructor enables every location from this one to kVertexLightsAttribute in one loop, so
// the numbers must stay consecutive, and draw must give each of them a pointer.
constexpr GLuint kModelAttribute = 3;  // four columns: 3..6
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kEmissionAttribute = 8;
constexpr GLuint kLightsAttribute = 9;
constexpr GLuint kVertexLightsAttribute = 10;
}  // namespace

GpuMesh::GpuMesh(const MeshGeometry& g, bool doubleSided) : doubleSided_(doubleSided) {
    if (!g.vertices.empty()) {
        // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
        // A mesh without vertices keeps a zero box.
        glm::vec3 lo(g.vertices.front().position), hi(lo);
        for (const MeshVertex& v : g.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        boundsCentre_ = (lo + hi) * 0.5f;
        boundsHalf_ = (hi - lo) * 0.5f;
    }
    std::vector<std::uint32_t> all;
    all.reserve(g.indexCount());
    for (const auto& p : g.parts) {
        // The offset is in bytes, as the draw call wants it, and is taken before the part is
        // appended: parts of 36 and 6 indices start at 0 and 144.
        parts_.push_back({all.size() * sizeof(std::uint32_t), static_cast<GLsizei>(p.size())});
        all.insert(all.end(), p.begin(), p.end());
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so it must be bound by now; draw then has no need
    // to bind the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    for (GLuint a = kModelAttribute; a <= kVertexLightsAttribute; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later element buffer binding elsewhere cannot replace this mesh's indices.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

int GpuMesh::draw(int part, GLuint instanceBuffer, std::size_t first, std::size_t count) const {
    // A part past the last counts as empty, so callers may ask for more parts than the mesh has.
    if (part >= partCount() || parts_[part].count == 0 || count == 0) return 0;
    glBindVertexArray(vao_);
    // Each glVertexAttribPointer call below captures the buffer bound here, so this must come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(MeshInstance);
    // The draw call counts instances from 0, so the start is put into the pointers: instance 0
    // reads record `first`.
    const std::size_t base = first * sizeof(MeshInstance);
    // A matrix attribute takes one location per column, 16 bytes apart: locations 3 to 6 at 0, 16,
    // 32 and 48 within `model`.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + c * sizeof(glm::vec4)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kEmissionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, emission)));
    glVertexAttribPointer(kLightsAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, lights)));
    glVertexAttribPointer(kVertexLightsAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, vertexLights)));
    glDrawElementsInstanced(GL_TRIANGLES, parts_[part].count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(parts_[part].offset), static_cast<GLsizei>(count));
    return 1;
}

}  // namespace platform
