#pragma once
#include <map>
#include <string>
#include <tuple>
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
// by every camera. Batches are kept from frame to frame (a batch nothing uses any more stays,
// empty), so a steady scene refills the same lists without allocating.
struct FrameContents {
    struct Batch {
        const GpuMesh* mesh;
        int part;
        const void* texture;  // a TextureLibrary::Texture, or null
        bool transparent;
        bool castShadows;
        bool glossy;                         // shaded with the sun's highlight; the rest take the cheaper matte program
        glm::vec3 boundsCentre, boundsHalf;  // the mesh's own box, as GpuMesh gives it
        std::vector<MeshInstance> instances;
    };
    struct PointLight {
        glm::vec3 position;
        glm::vec3 direction;  // spots only
        glm::vec3 color;      // times intensity
        float range;
        float cosHalfAngle;
        bool spot;
        bool perVertex;  // lit at the meshes' corners (Light::perVertex)
    };
    struct Flare {
        const void* source;
        glm::vec3 position;
        glm::vec4 color;
        float brightness;
    };  // source: its LensFlare
    struct Smoke {
        glm::vec3 position;
        float size;
        glm::vec4 color;
    };
    struct Label3D {
        glm::mat4 model;
        std::string text;
        glm::vec4 color;
        float characterSize;
        TextAnchor anchor;
    };
    struct View {
        const Camera* camera;
        glm::mat4 world;
    };

    std::vector<Batch> batches;
    // With no directional light in the scene, a sun of these.
    static constexpr glm::vec3 kDefaultSunDirection{0.35f, 0.85f, 0.4f};  // towards the sun
    static constexpr glm::vec3 kDefaultSunColor{1.0f, 0.96f, 0.88f};

    bool hasSun = false;
    glm::vec3 sunDirection = kDefaultSunDirection;
    glm::vec3 sunColor = kDefaultSunColor;
    std::vector<PointLight> lights;
    std::vector<Flare> flares;
    std::vector<Smoke> smoke;
    std::vector<Label3D> texts;
    std::vector<View> views;  // every active, enabled camera, in depth order

    // Walks the scene. `poses` may be null (no interpolation); `stepFraction` is 0..1.
    void gather(const Scene& scene, MeshLibrary& meshes, TextureLibrary& textures, const PoseHistory* poses,
                float stepFraction);
    std::size_t instanceCount() const;

    using BatchKey = std::tuple<const GpuMesh*, int, const void*, bool, bool, bool>;
    std::map<BatchKey, std::size_t> batchIndex;  // where each kind of batch sits in `batches`
};

}  // namespace platform
