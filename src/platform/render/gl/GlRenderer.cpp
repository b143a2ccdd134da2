/*
 * Runs a whole frame by passing it between the parts it owns. render gathers the running scene
 * into frame_, lets the scene renderer draw that and then the UI renderer draw over it;
 * drawOverlay adds the host's quads last, using the same atlas texture and quad batch. The draw
 * call count restarts in render and each stage adds to it, so an overlay is counted with the frame
 * only when drawn after render.
 */
#include "platform/render/gl/GlRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/gl/FrameContents.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/MeshLibrary.h"
#include "platform/render/gl/PoseHistory.h"
#include "platform/render/gl/QuadBatch.h"
#include "platform/render/gl/SceneRenderer.h"
#include "platform/render/gl/TextLayout.h"
#include "platform/render/gl/TextureLibrary.h"
#include "platform/render/gl/UiAtlas.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"

namespace platform {
namespace {

// The highest byte is red and the lowest alpha: 0xff000080 becomes red 1, green 0, blue 0 and
// alpha about 0.5.
glm::vec4 unpack(std::uint32_t rgba) {
    return glm::vec4((rgba >> 24) & 0xff, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff) / 255.0f;
}

}  // namespace

GlRenderer::GlRenderer(const UiFontFiles& font)
    : atlas_(std::make_unique<UiAtlas>(font)),
      quads_(std::make_unique<QuadBatch>()),
      meshes_(std::make_unique<MeshLibrary>()),
      textures_(std::make_unique<TextureLibrary>()),
      frame_(std::make_unique<FrameContents>()) {
    // The texture has to exist before the two renderers below, since both are handed its name.
    atlasTexture_ = GlTexture::upload(UiAtlas::kWidth, UiAtlas::kHeight, 1, atlas_->takePixels().data(), false);
    scene_ = std::make_unique<SceneRenderer>(*atlas_, atlasTexture_, *quads_);
    ui_ = std::make_unique<UiRenderer>(*atlas_, atlasTexture_, *quads_);
}

// The texture is a bare GL name that no member frees, so it is deleted here, while the context
// must still be current.
GlRenderer::~GlRenderer() {
    GLuint t = atlasTexture_;
    glDeleteTextures(1, &t);
}

void GlRenderer::clear(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.5f, 0.7f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::render(Engine& engine, int width, int height) {
    drawCalls_ = 0;
    Scene* scene = engine.scenes().running();
    if (!scene) {
        clear(width, height);
        return;
    }
    frame_->gather(*scene, *meshes_, *textures_, &scene->system<PoseHistory>(), engine.time().stepFraction());
    instances_ = frame_->instanceCount();
    drawCalls_ += scene_->render(*frame_, *textures_, width, height, renderScale_);
    drawCalls_ += ui_->render(*scene, engine.gui(), *textures_, width, height, engine.time().unscaledTime());
}

void GlRenderer::setSettings(const RenderSettings& settings) { scene_->setSettings(settings); }

std::size_t GlRenderer::drawnInstances() const { return scene_->drawnInstances(); }

int GlRenderer::uiLayerRedraws() const { return ui_->layerRedraws(); }

void GlRenderer::drawOverlay(int width, int height, const std::function<void(const Overlay&)>& draw) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Top 0 and bottom height turn y downwards, so the overlay's coordinates are pixels from the
    // top left.
    quads_->begin(glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f));
    const QuadBatch::State state{atlasTexture_, false, QuadBatch::Blend::Alpha};
    const glm::vec2 white{atlas_->whiteU(), atlas_->whiteV()};
    Overlay o;
    // Both callbacks capture locals of this method by reference, so the host may use the Overlay
    // only inside draw and must not keep a copy.
    o.rect = [&](float x, float y, float w, float h, std::uint32_t rgba) {
        // Both corners take the same atlas point, a white one, so the rectangle comes out in its
        // plain colour and can share one state with the text.
        quads_->addRect(state, {x, y}, {x + w, y + h}, white, white, unpack(rgba));
    };
    o.text = [&](float x, float y, float w, float h, const std::string& text, float size, std::uint32_t rgba) {
        const TextLayout layout(*atlas_, {size, false, TextAnchor::UpperLeft, false});
        for (const TextLayout::Quad& q : layout.layout(text, UiRect{x, y, w, h}))
            quads_->addRect(state, {q.x0, q.y0}, {q.x1, q.y1}, {q.u0, q.v0}, {q.u1, q.v1}, unpack(rgba));
    };
    draw(o);
    drawCalls_ += quads_->flush();
}

std::vector<std::uint8_t> GlRenderer::readPixels(int width, int height) {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer is undefined after a swap, so the pixels must be read before the window
    // presents the frame.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's first row is the bottom one.
    std::vector<std::uint8_t> flipped(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // With a height of 3, output row 0 is copied from GL's row 2, row 1 from row 1 and row 2 from
    // row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride), stride,
                    flipped.begin() + static_cast<std::ptrdiff_t>(y * stride));
    return flipped;
}

}  // namespace platform
