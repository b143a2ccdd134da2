#pragma once
#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

class MeshGeometry;

// What each drawn copy of a mesh carries: where it is and how its material colours it.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 emission;  // rgb added after lighting; a 1 when the copy casts into the sun's map, else 0
    // Up to four lamps each of the view's list that reach it, -1 for none: those lit at every
    // pixel and those lit at the mesh's corners.
    glm::vec4 lights{-1};
    glm::vec4 vertexLights{-1};
};

// A mesh in GPU buffers, drawn part by part for many instances at once. The instance data lives
// in a buffer shared by every mesh (see bindInstances).
class GpuMesh {
public:
    explicit GpuMesh(const MeshGeometry& geometry, bool doubleSided);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    int partCount() const { return static_cast<int>(parts_.size()); }
    bool doubleSided() const { return doubleSided_; }
    bool partEmpty(int part) const { return parts_[part].count == 0; }
    // The box round every vertex, in the mesh's own units.
    glm::vec3 boundsCentre() const { return boundsCentre_; }
    glm::vec3 boundsHalf() const { return boundsHalf_; }

    // Points the instance attributes at `first` onwards of the instance buffer, then draws one
    // part `count` times. Returns the number of draw calls made (0 or 1).
    int draw(int part, GLuint instanceBuffer, std::size_t first, std::size_t count) const;

private:
    struct Part {
        std::size_t offset;
        GLsizei count;
    };
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::vector<Part> parts_;
    bool doubleSided_;
    glm::vec3 boundsCentre_{0}, boundsHalf_{0};
};

}  // namespace platform
