#pragma once
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/RenderSettings.h"
#include "platform/render/gl/DrawLists.h"
#include "platform/render/gl/FlareOcclusion.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/LitPrograms.h"
#include "platform/render/gl/SceneTarget.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/SkyPass.h"

namespace platform {

class Camera;
class GlShader;
class QuadBatch;
class TextureLibrary;
class UiAtlas;
struct FrameContents;

// Draws a gathered frame through every camera: mirror cameras into their pictures first (so the
// screen cameras that show a mirror see this frame's picture), then the screen cameras in depth
// order, each into its viewport. Each camera draws only what lies in its view. Meshes are lit by
// the sun (with its shadow map) and the lamps that reach them, and fade into the camera's clear
// colour towards its far clip.
class SceneRenderer {
public:
    SceneRenderer(const UiAtlas& atlas, GLuint atlasTexture, QuadBatch& quads);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Returns the draw calls made. With no camera the screen is only cleared. The screen's
    // cameras draw at `renderScale` (0..1] of the screen's size, stretched to fill it.
    int render(FrameContents& frame, TextureLibrary& textures, int screenWidth, int screenHeight, float renderScale);

    // Takes effect from the next render: shadows off skip the shadow pass and its casters.
    void setSettings(const RenderSettings& settings) { settings_ = settings; }

    // Copies the cameras drew in the last render, all views together.
    std::size_t drawnInstances() const { return lists_.viewInstances(); }

private:
    struct Viewport {
        int x, y, width, height;
    };
    struct ViewSetup {
        Viewport viewport;
        glm::mat4 viewProjection;
        glm::vec3 eye;
        float fogStart, fogEnd;  // metres from the eye
    };
    ViewSetup setUp(const FrameContents& frame, std::size_t view, TextureLibrary& textures, int width,
                    int height) const;
    void upload();
    void setViewUniforms(GlShader& s, const FrameContents& frame, std::size_t view, const ViewSetup& setup);
    int drawShadows(const FrameContents& frame, const glm::mat4& viewProjection);
    int drawCasters(const FrameContents& frame, const std::vector<DrawLists::Range>& casters);
    int drawView(const FrameContents& frame, std::size_t view, const ViewSetup& setup);
    int drawMeshes(const FrameContents& frame, std::size_t view, const ViewSetup& setup, bool transparent);
    int drawEffects(const FrameContents& frame, std::size_t view, const ViewSetup& setup);

    const UiAtlas& atlas_;
    GLuint atlasTexture_;
    QuadBatch& quads_;
    LitPrograms lit_;
    std::unique_ptr<GlShader> depth_;
    ShadowMap shadow_;
    SceneTarget scaled_;
    FlareOcclusion flares_;
    SkyPass sky_;
    DrawLists lists_;
    RenderSettings settings_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    long frameNumber_ = 0;
};

}  // namespace platform
