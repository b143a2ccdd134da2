#pragma once
#include <map>
#include <memory>
#include <utility>

#include <glm/mat4x4.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GpuMesh.h"

namespace platform {

// One GPU mesh per shape, shared by every renderer of that shape whatever its size, so a city of
// boxes is a handful of instanced draws. The size goes into each instance's matrix.
class MeshLibrary {
public:
    struct Entry {
        const GpuMesh* mesh;
        glm::mat4 fit;  // from the shape as built to the requested size
    };
    Entry get(const Mesh& mesh);

private:
    // Capsules of different proportions are different meshes (their caps must stay round).
    using Key = std::pair<MeshShape, int>;
    std::map<Key, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace platform
