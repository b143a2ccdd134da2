/*
 * Turns a scene into the flat lists that one frame is drawn from. gather empties last frame's
 * lists, then a Walker goes down from each root, handing every object its parent's drawn world
 * matrix and sorting the enabled components it knows into batches, lights, flares, smoke, texts
 * and cameras. Mesh copies that can be drawn alike land in one batch, found through batchIndex.
 * Cameras wait until the walk is over, because placing one that follows an object needs the drawn
 * place of that object, which may come later in the scene.
 */
#include "platform/render/gl/FrameContents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text3D.h"
#include "platform/render/gl/CarBodyGeometry.h"
#include "platform/render/gl/MeshLibrary.h"
#include "platform/render/gl/PoseHistory.h"
#include "platform/render/gl/TextureLibrary.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

constexpr std::string_view kEmissionColor = "_EmissionColor";

// How one part of a mesh is to look. The alpha of color decides later whether the part is skipped,
// blended or opaque, and a null texture means it has none.
struct Look {
    glm::vec4 color;
    glm::vec4 emission;
    const TextureLibrary::Texture* texture;
    bool glossy = false;
};

// A car body's parts beyond the paint look like glass, lamps and rubber unless the scene gives
// them materials of their own.
Look defaultCarPart(int part) {
    switch (part) {
        case CarBodyGeometry::Glass: return {{0.08f, 0.1f, 0.13f, 0.6f}, {0, 0, 0, 0}, nullptr};
        case CarBodyGeometry::HeadLamps: return {{1.0f, 0.98f, 0.9f, 1}, {0.35f, 0.35f, 0.3f, 0}, nullptr};
        case CarBodyGeometry::TailLamps: return {{0.75f, 0.05f, 0.04f, 1}, {0.15f, 0.0f, 0.0f, 0}, nullptr};
        default: return {{0.07f, 0.07f, 0.08f, 1}, {0, 0, 0, 0}, nullptr};
    }
}

// Falls back step by step: the part's own material, then the built-in look for a car body's parts
// after the first, then the renderer's material(), then plain light grey. A null entry in the
// materials list counts the same as a missing one. So part 2 of a car body with one material gets
// defaultCarPart(2), while part 2 of another shape gets material().
Look lookOf(const MeshRenderer& r, int part, TextureLibrary& textures) {
    const Material* m = part < static_cast<int>(r.materials.size()) ? r.materials[part].get() : nullptr;
    if (!m && part > 0 && r.mesh.shape == MeshShape::CarBody) return defaultCarPart(part);
    if (!m) m = r.material();
    if (!m) return {{0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 0}, nullptr};
    const glm::vec4 e = m->hasColor(kEmissionColor) ? m->color(kEmissionColor) : glm::vec4(0);
    return {m->color(), e, textures.find(m->texture), m->glossy};
}

// Lives for a single gather: it holds references to the frame and the libraries, and its own two
// lists are read once the walk is done.
class Walker {
public:
    Walker(FrameContents& out, MeshLibrary& meshes, TextureLibrary& textures, const PoseHistory* poses, float fraction)
        : out_(out), meshes_(meshes), textures_(textures), poses_(poses), fraction_(fraction) {}

    // An inactive object returns before its children are reached, so its whole subtree is left
    // out. The children get the drawn matrix, not the stepped one, and so move along with an
    // interpolated parent.
    void visit(const SceneObject& o, const glm::mat4& parent) {
        if (!o.activeSelf()) return;
        const Transform& t = o.transform();
        glm::vec3 position = t.localPosition();
        glm::quat rotation = t.localRotation();
        bool moved = false;
        // The history gives a local pose, so it replaces position and rotation before the parent's
        // matrix is applied; scale still comes from the transform. Without a history, or without a
        // pose for this object, the transform's own values stand.
        if (poses_)
            if (auto p = poses_->drawnLocalPose(o, fraction_)) {
                position = p->position;
                rotation = p->rotation;
                moved = true;
            }
        const glm::mat4 world = parent * glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) *
                                glm::scale(glm::mat4(1), t.localScale());
        if (moved) drawnMoving[&o] = world;
        for (const auto& c : o.components())
            if (c->enabled()) take(*c, world);
        for (const auto& child : o.children()) visit(*child, world);
    }

    struct Seen {
        const Camera* camera;
        glm::mat4 world;
    };
    std::vector<Seen> cameras;                                      // every active, enabled camera, in scene order
    std::unordered_map<const SceneObject*, glm::mat4> drawnMoving;  // objects drawn between steps

private:
    // The drawn kinds are final classes, so their exact type tells them apart: a failed
    // dynamic_cast walks the class tree, and most components (scripts, colliders) fail them all.
    void take(const Component& c, const glm::mat4& world) {
        const std::type_info& type = typeid(c);
        if (type == typeid(MeshRenderer)) mesh(static_cast<const MeshRenderer&>(c), world);
        else if (type == typeid(Light)) light(static_cast<const Light&>(c), world);
        else if (type == typeid(Camera)) cameras.push_back({static_cast<const Camera*>(&c), world});
        else if (type == typeid(LensFlare)) {
            const auto& f = static_cast<const LensFlare&>(c);
            out_.flares.push_back({&f, glm::vec3(world[3]), f.color, f.brightness});
        } else if (type == typeid(ParticleSystem)) particles(static_cast<const ParticleSystem&>(c));
        else if (type == typeid(Text3D)) {
            const auto& x = static_cast<const Text3D&>(c);
            if (!x.text().empty()) out_.texts.push_back({world, x.text(), x.color(), x.characterSize, x.anchor});
        }
    }

    void mesh(const MeshRenderer& r, const glm::mat4& world) {
        const MeshLibrary::Entry e = meshes_.get(r.mesh);
        // The mesh's fit is applied first, in the object's own space, and the object's scale,
        // rotation and position after it.
        const glm::mat4 model = world * e.fit;
        for (int part = 0; part < e.mesh->partCount(); ++part) {
            if (e.mesh->partEmpty(part)) continue;
            const Look look = lookOf(r, part, textures_);
            // Alpha of 0 or less draws nothing, below 1 is blended, and 1 or more is opaque. The
            // default car glass, at 0.6, is therefore both transparent and glossy.
            if (look.color.a <= 0) continue;
            const bool transparent = look.color.a < 1;
            // Car bodies and glass catch the sun; plain boxes, roads and walls need no highlight.
            const bool glossy = look.glossy || transparent || r.mesh.shape == MeshShape::CarBody;
            // Colour and emission stay out of the key because each copy carries its own: a red and
            // a blue box with otherwise equal looks share one batch.
            const FrameContents::BatchKey key{e.mesh, part, look.texture, transparent, r.castShadows, glossy};
            // The index offered is that of the batch about to be appended. If the key is already
            // known, nothing is inserted and the stored index is used, so batches must never be
            // reordered or erased without rebuilding batchIndex.
            auto [it, added] = out_.batchIndex.try_emplace(key, out_.batches.size());
            if (added)
                out_.batches.push_back({e.mesh,
                                        part,
                                        look.texture,
                                        transparent,
                                        r.castShadows && !transparent,
                                        glossy,
                                        e.mesh->boundsCentre(),
                                        e.mesh->boundsHalf(),
                                        {}});
            out_.batches[it->second].instances.push_back({model, look.color, glm::vec4(glm::vec3(look.emission), 0)});
        }
    }

    void light(const Light& l, const glm::mat4& world) {
        // A w of 0 keeps the object's position out of the direction, and normalizing takes out its
        // scale. A light shines along its local +z.
        const glm::vec3 along = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
        const glm::vec3 color = glm::vec3(l.color()) * l.intensity;
        if (l.type == Light::Type::Directional) {
            if (out_.hasSun) return;  // the first directional light is the sun; others add nothing
            out_.hasSun = true;
            // Negated because sunDirection points towards the sun, whereas the light points away
            // from it.
            out_.sunDirection = -along;
            out_.sunColor = color;
            return;
        }
        const bool spot = l.type == Light::Type::Spot;
        // spotAngle is the full cone in degrees, so 60 is stored as the cosine of 30, about 0.866.
        // Other lamps get -1, the lowest cosine there is, which leaves no direction outside.
        out_.lights.push_back({glm::vec3(world[3]), along, color, l.range,
                               spot ? std::cos(glm::radians(l.spotAngle) / 2) : -1.0f, spot, l.perVertex});
    }

    void particles(const ParticleSystem& p) {
        for (const ParticleSystem::Particle& q : p.particles()) {
            // Runs from 0 to 1 over the particle's life; a lifetime of 0 or less counts as over,
            // which also avoids dividing by it. At age 1 of 4 it is 0.25, so the puff is drawn at
            // 1.25 times its size with 75% of its alpha.
            const float life = q.lifetime > 0 ? std::min(q.age / q.lifetime, 1.0f) : 1.0f;
            glm::vec4 c = p.color;
            c.a *= 1 - life;
            out_.smoke.push_back({q.position, q.size * (1 + life), c});
        }
    }

    FrameContents& out_;
    MeshLibrary& meshes_;
    TextureLibrary& textures_;
    const PoseHistory* poses_;
    float fraction_;
};

}  // namespace

void FrameContents::gather(const Scene& scene, MeshLibrary& meshes, TextureLibrary& textures, const PoseHistory* poses,
                           float stepFraction) {
    // Only the copies are cleared: the batches stay where they are, which keeps the indices in
    // batchIndex right and the lists' memory in use.
    for (Batch& b : batches) b.instances.clear();
    hasSun = false;
    // Put back each frame, or a scene that lost its directional light would keep the last one's
    // direction and colour.
    sunDirection = kDefaultSunDirection;
    sunColor = kDefaultSunColor;
    lights.clear();
    flares.clear();
    smoke.clear();
    texts.clear();
    views.clear();
    Walker walker(*this, meshes, textures, poses, stepFraction);
    for (const auto& root : scene.roots()) walker.visit(*root, glm::mat4(1));
    // The cameras the walk met are those Camera::inDepthOrder finds, met in the same scene order;
    // sorting them here spares a second walk of the whole scene.
    std::stable_sort(walker.cameras.begin(), walker.cameras.end(),
                     [](const Walker::Seen& a, const Walker::Seen& b) { return a.camera->depth < b.camera->depth; });
    for (const auto& [c, seenAt] : walker.cameras) {
        glm::mat4 world = seenAt;
        // A camera that follows a moving object is drawn with that object's lag (see Camera).
        if (const SceneObject* followed = c->follows.get())
            if (auto drawn = walker.drawnMoving.find(followed); drawn != walker.drawnMoving.end())
                world = drawn->second * glm::inverse(followed->transform().localToWorld()) * world;
        views.push_back({c, world});
    }
}

// Counts parts, not objects: a mesh with three drawn parts adds three, one in each part's batch.
std::size_t FrameContents::instanceCount() const {
    std::size_t n = 0;
    for (const Batch& b : batches) n += b.instances.size();
    return n;
}

}  // namespace platform
