#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GpuMesh.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Camera;
class MeshLibrary;
class PoseHistory;
class Scene;
class TextureLibrary;

// Everything one frame draws in the world, gathered once by walking the scene (each object's
// world matrix computed once, moving bodies placed between their last two steps) and then drawn
// by every camera.
struct FrameContents {
    struct Batch {
        const GpuMesh* mesh;
        int part;
        const void* texture;  // a TextureLibrary::Texture, or null
        bool transparent;
        bool castShadows;
        std::vector<MeshInstance> instances;
    };
    struct PointLight {
        glm::vec3 position;
        glm::vec3 direction;  // spots only
        glm::vec3 color;      // times intensity
        float range;
        float cosHalfAngle;
        bool spot;
    };
    struct Flare { glm::vec3 position; glm::vec4 color; float brightness; };
    struct Smoke { glm::vec3 position; float size; glm::vec4 color; };
    struct Label3D { glm::mat4 model; std::string text; glm::vec4 color; float characterSize; TextAnchor anchor; };
    struct View { const Camera* camera; glm::mat4 world; };

    std::vector<Batch> batches;
    bool hasSun = false;
    glm::vec3 sunDirection{0.35f, 0.85f, 0.4f};  // towards the sun
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};
    std::vector<PointLight> lights;
    std::vector<Flare> flares;
    std::vector<Smoke> smoke;
    std::vector<Label3D> texts;
    std::vector<View> views;  // every active, enabled camera, in depth order

    // Walks the scene. `poses` may be null (no interpolation); `stepFraction` is 0..1.
    void gather(const Scene& scene, MeshLibrary& meshes, TextureLibrary& textures, const PoseHistory* poses,
                float stepFraction);
    std::size_t instanceCount() const;
};

}  // namespace platform
