/*
 * Builds scene objects in layers: addSolidBox adds a collider to what addMeshPart returns, and
 * addMeshPart adds a renderer to what addEmpty returns, so placement is set in one place.
 * Materials come from the scene's Materials system, and callers get references to them.
 */
#include "scenes/SceneParts.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Materials.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace scenes {

platform::Material& makeMaterial(platform::Scene& scene, std::string name, glm::vec4 color, std::string_view texture) {
    platform::Material& m = scene.system<platform::Materials>().create(std::move(name));
    m.setColor(color);
    m.texture = std::string(texture);
    return m;
}

// When the name is already known, colour and texture are ignored and the existing material comes
// back unchanged, so a setColor on the result shows on everything drawn with it.
platform::Material& sharedMaterial(platform::Scene& scene, const std::string& name, glm::vec4 color,
                                   std::string_view texture) {
    if (platform::Material* m = scene.system<platform::Materials>().find(name)) return *m;
    return makeMaterial(scene, name, color, texture);
}

platform::SceneObject& addEmpty(platform::SceneObject& parent, std::string name, glm::vec3 position, glm::vec3 euler) {
    platform::SceneObject& o = parent.addChild(std::move(name));
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

platform::SceneObject& addMeshPart(platform::SceneObject& parent, std::string name, const platform::Mesh& mesh,
                                   platform::Material& material, glm::vec3 position, glm::vec3 euler) {
    platform::SceneObject& o = addEmpty(parent, std::move(name), position, euler);
    auto& r = o.add<platform::MeshRenderer>();
    r.mesh = mesh;
    r.setMaterial(material);
    return o;
}

// Collider and mesh sit on the same object, so a pitched ramp is solid at the angle it is drawn.
platform::SceneObject& addSolidBox(platform::SceneObject& parent, std::string name, glm::vec3 size,
                                   platform::Material& material, glm::vec3 position, glm::vec3 euler) {
    platform::SceneObject& o =
        addMeshPart(parent, std::move(name), platform::Mesh::box(size), material, position, euler);
    o.add<platform::BoxCollider>(size);
    return o;
}

// Reaches only colliders that exist now, so call it once the whole subtree is built.
void putInLayer(platform::SceneObject& root, int layer) {
    for (const auto& component : root.components())
        if (auto* c = dynamic_cast<platform::Collider*>(component.get())) c->layer = layer;
    for (const auto& child : root.children()) putInLayer(*child, layer);
}

}  // namespace scenes
