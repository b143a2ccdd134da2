#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/render/UiFontFiles.h"

namespace platform {

class Engine;
class MeshLibrary;
class QuadBatch;
class SceneRenderer;
class TextureLibrary;
class UiAtlas;
class UiRenderer;
struct FrameContents;

// The forward renderer of the window: the running scene through its cameras, its UI and the
// immediate-mode labels, then anything the host draws on top (the console). Needs a current
// OpenGL 3.3 core context for its whole life.
class GlRenderer {
public:
    explicit GlRenderer(const UiFontFiles& font = UiFontFiles::find().value_or(UiFontFiles{}));
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // A plain frame in the sky colour, for the moment before anything heavy is built.
    static void clear(int width, int height);

    // Draws the engine's running scene at the drawable size.
    void render(Engine& engine, int width, int height);

    // The share (0.1..1) of the drawable size the 3D view renders at before it is stretched to
    // fill the window; the UI always draws at the full size. 1 by default.
    void setRenderScale(float scale) { renderScale_ = scale; }
    float renderScale() const { return renderScale_; }

    // What the 3D view draws beyond the lit meshes (the quality preset's); all of it by default.
    void setSettings(const RenderSettings& settings);

    // Text and rectangles for the host's overlay, in pixels from the top left.
    struct Overlay {
        std::function<void(float x, float y, float w, float h, std::uint32_t rgba)> rect;
        std::function<void(float x, float y, float w, float h, const std::string& text, float size, std::uint32_t rgba)>
            text;
    };
    void drawOverlay(int width, int height, const std::function<void(const Overlay&)>& draw);

    // The last frame's pixels, RGBA rows from the top.
    static std::vector<std::uint8_t> readPixels(int width, int height);

    // What the last render() cost: its draw calls, the copies of meshes in the scene, and those
    // the cameras drew after culling.
    int drawCalls() const { return drawCalls_; }
    std::size_t instances() const { return instances_; }
    std::size_t drawnInstances() const;
    // How many times the UI's still layer has been drawn; it is drawn again only when it changes.
    int uiLayerRedraws() const;

private:
    std::unique_ptr<UiAtlas> atlas_;
    unsigned atlasTexture_ = 0;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<MeshLibrary> meshes_;
    std::unique_ptr<TextureLibrary> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<FrameContents> frame_;
    int drawCalls_ = 0;
    std::size_t instances_ = 0;
    float renderScale_ = 1;
};

}  // namespace platform
