#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {

// Draws a mesh at its object's transform while it is active and enabled (enabled is its
// visibility). The mesh uses its first material; further ones are for shapes the renderer builds
// in parts (CarBody: body, glass, lamps).
class MeshRenderer final : public Component {
public:
    Mesh mesh;
    std::vector<Ref<Material>> materials;
    bool castShadows = true;

    // The first material, or nullptr when there is none or it is gone.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    // Uses one material only.
    void setMaterial(Material& m) { materials.assign(1, Ref<Material>(m)); }
};

}  // namespace platform
