#pragma once
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

// The sun's depth picture of the area around the viewer: what lies in it is shadowed. It is kept
// in two layers: the casters that stand still, drawn again only when they or the map's frustum
// change, and the map itself, that layer with the moving casters drawn over it each frame.
class ShadowMap {
public:
    static constexpr int kSize = 1024;    // texels
    static constexpr float kRadius = 60;  // metres covered round the centre
    static constexpr float kTexelMetres = 2 * kRadius / kSize;
    // The frustum follows the viewer in steps of this many texels, so the still layer keeps for as
    // long as the viewer stays within a step, and the shadows' edges never crawl.
    static constexpr int kStepTexels = 64;

    ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Fits the sun's view round `centre`, to the nearest step; returns the sun's view-projection
    // for drawing depth.
    glm::mat4 fit(glm::vec3 centre, glm::vec3 towardsSun);
    // Whether the still layer must be drawn for the still casters named by `signature` (a
    // summary of their meshes and places) under the current fit: then it is bound, cleared, and
    // taken to hold them once drawn. False when it already holds them.
    bool beginStill(std::uint64_t signature);
    // Binds the map as the target, holding the still layer, for the moving casters to go over.
    void beginMoving();
    // With nothing moving, the still layer serves as the map.
    void stillOnly() { sampled_ = still_.depth; }
    // The matrix that takes world points to map coordinates (0..1) and depth.
    const glm::mat4& lookup() const { return lookup_; }
    GLuint texture() const { return sampled_; }

private:
    struct Layer {
        GLuint framebuffer = 0, depth = 0;
    };
    static Layer makeLayer();
    static void bind(const Layer& layer);

    Layer still_, map_;
    GLuint sampled_ = 0;
    glm::mat4 lookup_{1};
    // What the still layer holds; a zero matrix until it is first drawn.
    glm::mat4 stillLookup_{0};
    std::uint64_t stillSignature_ = 0;
};

}  // namespace platform
