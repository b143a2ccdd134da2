#pragma once
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Mesh.h"

namespace platform {
class Material;
class Scene;
class SceneObject;
}  // namespace platform

// Small building blocks shared by the scene builders.
namespace scenes {

// A new material of the scene with a main colour and, optionally, a procedural texture.
platform::Material& makeMaterial(platform::Scene& scene, std::string name, glm::vec4 color,
                                 std::string_view texture = {});

// The scene's material of that name, made with this colour and texture the first time it is asked for.
platform::Material& sharedMaterial(platform::Scene& scene, const std::string& name, glm::vec4 color,
                                   std::string_view texture = {});

// A child object drawing `mesh` in `material`, at a local position and Euler rotation (degrees).
platform::SceneObject& addMeshPart(platform::SceneObject& parent, std::string name, const platform::Mesh& mesh,
                                   platform::Material& material, glm::vec3 position, glm::vec3 euler = glm::vec3(0));

// A box that is drawn and solid (a static collider of the same size): walls, buildings, ramps.
platform::SceneObject& addSolidBox(platform::SceneObject& parent, std::string name, glm::vec3 size,
                                   platform::Material& material, glm::vec3 position, glm::vec3 euler = glm::vec3(0));

// Puts every collider on `root` and below it into a collision layer (scenes/CollisionLayers.h).
void putInLayer(platform::SceneObject& root, int layer);

// A child object with only a place (a container, a marker, a spawn point).
platform::SceneObject& addEmpty(platform::SceneObject& parent, std::string name, glm::vec3 position,
                                glm::vec3 euler = glm::vec3(0));

}  // namespace scenes
