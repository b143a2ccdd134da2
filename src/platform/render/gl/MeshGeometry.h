#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles on the CPU, built in code, split into parts that take their own material (a car
// body's paint, glass, lamps and trim). Shapes are centred on the origin unless said otherwise.
class MeshGeometry {
public:
    std::vector<MeshVertex> vertices;
    // Triangle indices into vertices, one list per part.
    std::vector<std::vector<std::uint32_t>> parts{{}};

    // Later triangles go to this part (created, with any before it, if new).
    void setPart(int index);
    std::size_t indexCount() const;
    void addTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    // Four corners in order round the face, with one normal and uvs 0..1 from a to c. Faces
    // and triangles are wound to face the way their normals point, whatever the order given.
    void addQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal);
    // An axis-aligned box from min to max, as six outward faces.
    void addBox(glm::vec3 min, glm::vec3 max);

    // A 1 x 1 x 1 cube.
    static MeshGeometry box();
    // A 1 x 1 square in the x-z plane, facing +y, as a grid of `cells` x `cells` squares, so that
    // lamps lit at its corners still pool on it; uvs run 0..1 across it.
    static MeshGeometry plane(int cells = 16);
    // A 1 x 1 square in the x-y plane, facing -z (towards a camera looking along +z).
    static MeshGeometry quad();
    // Radius 0.5, height 1 along y.
    static MeshGeometry cylinder(int segments = 24);
    // A ramp in the unit cube: the slope rises from the -z bottom edge to the +z top edge.
    static MeshGeometry wedge();
    // Radius 0.5.
    static MeshGeometry sphere(int rings = 12, int segments = 24);
    // Radius 0.5, `height` (at least 1) along y, hemispheres included.
    static MeshGeometry capsule(float height, int rings = 6, int segments = 20);

private:
    std::vector<std::uint32_t>& indices() { return parts[current_]; }
    int current_ = 0;
};

}  // namespace platform
