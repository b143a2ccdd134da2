#pragma once
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ShadowMap.h"

namespace platform {

class Camera;
class GlShader;
class QuadBatch;
class TextureLibrary;
class UiAtlas;
struct FrameContents;

// Draws a gathered frame through every camera: mirror cameras into their pictures first (so the
// screen cameras that show a mirror see this frame's picture), then the screen cameras in depth
// order, each into its viewport. Meshes are lit by the sun (with its shadow map) and the nearest
// lamps, and fade into the camera's clear colour towards its far clip.
class SceneRenderer {
public:
    SceneRenderer(const UiAtlas& atlas, GLuint atlasTexture, QuadBatch& quads);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Returns the draw calls made. With no camera the screen is only cleared.
    int render(FrameContents& frame, TextureLibrary& textures, int screenWidth, int screenHeight);

private:
    struct Viewport { int x, y, width, height; };
    void upload(FrameContents& frame, glm::vec3 shadowCentre);
    void sortForView(FrameContents& frame, glm::vec3 eye);
    void setViewUniforms(GlShader& s, const FrameContents& frame, const Camera& cam, const glm::mat4& viewProjection,
                         glm::vec3 eye);
    int drawShadows(const FrameContents& frame, glm::vec3 centre);
    int drawView(const FrameContents& frame, int view, TextureLibrary& textures, Viewport vp);
    int drawDepthPrepass(const FrameContents& frame, const glm::mat4& viewProjection);
    int drawMeshes(const FrameContents& frame, bool transparent, TextureLibrary& textures);
    int drawEffects(const FrameContents& frame, const glm::mat4& viewProjection, const glm::mat4& cameraWorld, Viewport vp,
                    float near, float far);

    const UiAtlas& atlas_;
    GLuint atlasTexture_;
    QuadBatch& quads_;
    std::unique_ptr<GlShader> lit_;
    std::unique_ptr<GlShader> litCutout_;  // only this one discards, so the rest keep early depth tests
    std::unique_ptr<GlShader> depth_;
    std::unique_ptr<GlShader> prepass_;  // the lit program's depths without its shading
    ShadowMap shadow_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<std::size_t> batchStart_;
    std::vector<std::size_t> shadowStart_, shadowCount_;  // per batch: its casters near the viewer
    bool shadowsValid_ = false;
};

}  // namespace platform
