/*
 * Turns a gathered frame into GL draws. render() works out a ViewSetup per camera, has DrawLists
 * choose and order the mesh copies, uploads the copies into one instance buffer, then draws the
 * shadow map and the views. The draws name copies by range in that buffer, so building, uploading
 * and drawing must keep this order. frame.views, the setups and the per-view lists share one
 * index. Inside a view, opaque meshes come first, then sky, transparent meshes, smoke and texts,
 * and flares, since later steps test against or blend over earlier ones. GL state carries over
 * from step to step.
 */
#include "platform/render/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/render/gl/FrameContents.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/QuadBatch.h"
#include "platform/render/gl/SceneShaders.h"
#include "platform/render/gl/TextLayout.h"
#include "platform/render/gl/TextureLibrary.h"
#include "platform/render/gl/UiAtlas.h"

namespace platform {
namespace {

constexpr glm::vec3 kAmbient{0.36f, 0.39f, 0.46f};

// The world is left-handed as the game sees it (+x right, +y up, +z ahead); GL looks down -z,
// so the view mirrors z, and front faces wind clockwise on screen.
glm::mat4 viewOf(const glm::mat4& cameraWorld) {
    glm::mat4 pose(1);
    // Scale is taken out of the axes, so a scaled camera object does not stretch the picture. An
    // axis must not have zero length.
    pose[0] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[0])), 0);
    pose[1] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[1])), 0);
    pose[2] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[2])), 0);
    pose[3] = cameraWorld[3];
    // The flip acts after the inverse, in camera space: a point 5 m ahead has z = 5 there and
    // becomes -5, in front of a GL eye.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

}  // namespace

// The atlas and the quad batch are held by reference and must outlive the renderer. A GL context
// must be current, here and in the destructor.
SceneRenderer::SceneRenderer(const UiAtlas& atlas, GLuint atlasTexture, QuadBatch& quads)
    : atlas_(atlas),
      atlasTexture_(atlasTexture),
      quads_(quads),
      depth_(std::make_unique<GlShader>("depth", SceneShaders::kDepthVertex, SceneShaders::kDepthFragment)) {
    glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void SceneRenderer::upload() {
    const std::vector<MeshInstance>& all = lists_.instances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = all.size() * sizeof(MeshInstance);
    // Grows to at least double, so a slowly rising copy count seldom reallocates: 1100 bytes
    // against a capacity of 1000 gives 2000.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), all.data());
}

SceneRenderer::ViewSetup SceneRenderer::setUp(const FrameContents& frame, std::size_t index, TextureLibrary& textures,
                                              int width, int height) const {
    const FrameContents::View& view = frame.views[index];
    const Camera& cam = *view.camera;
    if (!cam.renderTexture.empty()) {
        const TextureLibrary::RenderTarget& t = textures.renderTarget(cam.renderTexture, cam.renderTextureSize);
        width = t.width;
        height = t.height;
    }
    const glm::vec4 r = cam.viewport;
    // The camera's rectangle is measured from the top, GL's from the bottom: y 0 and height 0.25
    // of 800 pixels start at row 600. A side is at least 1 pixel, which keeps the aspect from
    // dividing by zero.
    const Viewport vp{static_cast<int>(r.x * width), static_cast<int>((1 - r.y - r.w) * height),
                      std::max(1, static_cast<int>(r.z * width)), std::max(1, static_cast<int>(r.w * height))};
    const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
    const glm::mat4 projection =
        glm::perspective(glm::radians(cam.verticalFieldOfView(aspect)), aspect, cam.nearClip(), cam.farClip());
    // Fog starts at 45% of the far clip and is full at it, so meshes fade out before the far plane
    // cuts them. With a far clip of 200 m it runs from 90 to 200 m.
    return {vp, projection * viewOf(view.world), glm::vec3(view.world[3]), cam.farClip() * 0.45f, cam.farClip()};
}

int SceneRenderer::render(FrameContents& frame, TextureLibrary& textures, int screenWidth, int screenHeight,
                          float renderScale) {
    ++frameNumber_;
    const float scale = std::clamp(renderScale, 0.1f, 1.0f);
    // Rounds to whole pixels, at least 1: half of 1921 gives 961, and a window of size zero still
    // gets a side of 1.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale)));
    const bool scaled = width != screenWidth || height != screenHeight;

    std::vector<ViewSetup> setups;
    std::vector<DrawLists::Camera> cameras;
    const FrameContents::View* first = nullptr;
    for (std::size_t i = 0; i < frame.views.size(); ++i) {
        setups.push_back(setUp(frame, i, textures, width, height));
        cameras.push_back({setups.back().viewProjection, setups.back().eye, setups.back().fogStart});
        // The shadow map is fitted to one view: the first that draws to the screen, or the first
        // in the list if they all draw into pictures.
        if (!first && frame.views[i].camera->renderTexture.empty()) first = &frame.views[i];
    }
    if (!first && !frame.views.empty()) first = &frame.views.front();
    glm::mat4 sun(1);
    if (!settings_.shadows) first = nullptr;  // no view is shadowed: no map to draw, no casters
    if (first) {
        // The map's centre sits half of kRadius ahead of the eye, so more of the map lies in front
        // of the camera than behind it.
        const glm::vec3 centre =
            glm::vec3(first->world[3]) + glm::normalize(glm::vec3(first->world[2])) * (ShadowMap::kRadius * 0.5f);
        sun = shadow_.fit(centre, frame.sunDirection);
    }
    // Comes after shadow_.fit(), whose matrix it takes for the casters. kMaxLights is also the
    // size of the arrays setViewUniforms() fills, so a view's lamp list must stay within it.
    lists_.build(frame, cameras, first ? &sun : nullptr, SceneShaders::kMaxLights, SceneShaders::kPixelLamps);
    upload();

    int calls = 0;
    if (first) calls += drawShadows(frame, sun);
    // A scaled view is cleared at its own size and then stretched over the whole window, so the
    // window's own pixels need no clearing first; nor do the target's where a screen camera
    // covers it all, since a view clears what it covers (each clear is a pass over every pixel).
    if (scaled) scaled_.bind(width, height);
    else glBindFramebuffer(GL_FRAMEBUFFER, 0);
    bool covered = false;
    for (std::size_t i = 0; i < frame.views.size(); ++i) {
        const Viewport& v = setups[i].viewport;
        covered = covered || (frame.views[i].camera->renderTexture.empty() && v.x == 0 && v.y == 0 &&
                              v.width == width && v.height == height);
    }
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.05f, 0.05f, 0.06f, 1);
    if (!covered) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (bool mirrors : {true, false}) {
        for (std::size_t i = 0; i < frame.views.size(); ++i) {
            const Camera& cam = *frame.views[i].camera;
            // True for the cameras of the other pass: a screen camera has empty() true and is
            // skipped while mirrors is true, a mirror camera has it false and is skipped in the
            // second round.
            if (cam.renderTexture.empty() == mirrors) continue;
            if (mirrors)
                glBindFramebuffer(GL_FRAMEBUFFER,
                                  textures.renderTarget(cam.renderTexture, cam.renderTextureSize).framebuffer);
            else if (scaled) scaled_.bind(width, height);
            else glBindFramebuffer(GL_FRAMEBUFFER, 0);
            calls += drawView(frame, i, setups[i]);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    if (scaled) scaled_.present(screenWidth, screenHeight);
    flares_.forgetOlderThan(frameNumber_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    return calls;
}

// The still casters go into the map's still layer only when it no longer holds them; the moving
// ones go over a copy of it every frame.
int SceneRenderer::drawShadows(const FrameContents& frame, const glm::mat4& viewProjection) {
    depth_->use();
    depth_->set("uViewProjection", viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset raises the stored depth a little, and more on slopes, so that a sunlit surface
    // does not shadow itself through rounding.
    glPolygonOffset(0.5f, 1.0f);
    int calls = 0;
    if (shadow_.beginStill(lists_.stillSignature())) calls += drawCasters(frame, lists_.stillCasters());
    if (lists_.anyMoving()) {
        shadow_.beginMoving();
        calls += drawCasters(frame, lists_.movingCasters());
    } else {
        shadow_.stillOnly();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

// casters runs parallel to frame.batches: entry i is the range of copies that batch i casts with,
// so it needs an entry for each batch.
int SceneRenderer::drawCasters(const FrameContents& frame, const std::vector<DrawLists::Range>& casters) {
    int calls = 0;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        const FrameContents::Batch& b = frame.batches[i];
        calls += b.mesh->draw(b.part, instanceBuffer_, casters[i].first, casters[i].count);
    }
    return calls;
}

int SceneRenderer::drawView(const FrameContents& frame, std::size_t index, const ViewSetup& setup) {
    const Camera& cam = *frame.views[index].camera;
    const Viewport& vp = setup.viewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // The viewport does not limit glClear, the scissor box does; without it one view's clear would
    // wipe the others sharing the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1);
    glDepthMask(GL_TRUE);
    // The sky fills every pixel no mesh covers, so then only depth needs clearing (with the
    // stencil, if any, so that the clear is a plain fill).
    glClear((settings_.sky ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    lit_.nextView();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());

    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Opaque meshes nearest first within each batch and floors last (see DrawLists), so hidden
    // pixels mostly fail the depth test before they are shaded: cheaper here than a depth
    // pre-pass, which costs every layer a second pass of its own.
    glDepthFunc(GL_LESS);
    int calls = drawMeshes(frame, index, setup, false);
    // Must precede the blended draws: with the sky on, colour was not cleared, so glass drawn
    // earlier would mix with stale pixels.
    if (settings_.sky)
        calls +=
            sky_.draw(setup.viewProjection, setup.eye, glm::vec3(cam.clearColor), frame.sunDirection, frame.sunColor);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still hidden by opaque ones but leave no depth, so one cannot cut out
    // another behind it.
    glDepthMask(GL_FALSE);
    calls += drawMeshes(frame, index, setup, true);
    calls += drawEffects(frame, index, setup);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    return calls;
}

void SceneRenderer::setViewUniforms(GlShader& s, const FrameContents& frame, std::size_t view, const ViewSetup& setup) {
    const Camera& cam = *frame.views[view].camera;
    s.set("uViewProjection", setup.viewProjection);
    s.set("uShadowMatrix", shadow_.lookup());
    s.set("uShadowTexel", ShadowMap::kTexelMetres);
    s.set("uSunDirection", glm::normalize(frame.sunDirection));
    s.set("uSunColor", frame.sunColor);
    s.set("uAmbient", kAmbient);
    s.set("uCameraPosition", setup.eye);
    s.set("uFogColor", glm::vec3(cam.clearColor));
    // Solves a * d * d + b for 0 at the start and 1 at the end. From 90 to 200 m, a = 1 / 31900
    // and b = -0.254, so a pixel 150 m away gets 0.705 - 0.254 = 0.451.
    const float ramp = 1 / (setup.fogEnd * setup.fogEnd - setup.fogStart * setup.fogStart);
    s.set("uFogRamp", glm::vec2(ramp, -setup.fogStart * setup.fogStart * ramp));
    s.set("uTexture", 0);
    s.set("uShadowMap", 1);

    const std::vector<const FrameContents::PointLight*>& lights = lists_.view(view).lights;
    const int count = static_cast<int>(lights.size());
    glm::vec4 pos[SceneShaders::kMaxLights], col[SceneShaders::kMaxLights], dir[SceneShaders::kMaxLights];
    // The shader finds lamps by their place in these arrays, through the indices stored with each
    // copy, so the order of the list must be kept.
    for (int i = 0; i < count; ++i) {
        pos[i] = glm::vec4(lights[i]->position, lights[i]->range);
        col[i] = glm::vec4(lights[i]->color, lights[i]->spot ? 1.0f : 0.0f);
        dir[i] = glm::vec4(lights[i]->direction, lights[i]->cosHalfAngle);
    }
    if (count) {
        s.setArray("uLightPosition", pos, count);
        s.setArray("uLightColor", col, count);
        s.setArray("uLightDirection", dir, count);
    }
}

int SceneRenderer::drawMeshes(const FrameContents& frame, std::size_t view, const ViewSetup& setup, bool transparent) {
    int calls = 0;
    for (const DrawLists::Draw& d : lists_.view(view).draws) {
        const FrameContents::Batch& b = frame.batches[d.batch];
        if (b.transparent != transparent) continue;
        const auto* t = static_cast<const TextureLibrary::Texture*>(b.texture);
        const LitPrograms::Look look = t && t->cutout ? LitPrograms::MatteCutout
                                       : b.glossy     ? LitPrograms::Glossy
                                                      : LitPrograms::Matte;
        bool fresh = false;
        GlShader& program = lit_.use(look, d.shading, t != nullptr, fresh);
        // A program keeps its uniforms between draws, so the view's values are sent only when
        // use() reports the program fresh; those below can differ per batch.
        if (fresh) setViewUniforms(program, frame, view, setup);
        program.set("uDoubleSided", b.mesh->doubleSided() ? 1 : 0);
        if (t) {
            // The enum counts from 0, the shader from 1: Road, 2, goes out as 3.
            program.set("uMapping", 1 + static_cast<int>(t->mapping));
            program.set("uTileMetres", t->tileMetres);
            program.set("uFlipU", t->mirrored ? 1 : 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, t->id);
        }
        if (b.mesh->doubleSided()) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        calls += b.mesh->draw(b.part, instanceBuffer_, d.range.first, d.range.count);
    }
    return calls;
}

int SceneRenderer::drawEffects(const FrameContents& frame, std::size_t view, const ViewSetup& setup) {
    const glm::mat4& viewProjection = setup.viewProjection;
    const glm::mat4& cameraWorld = frame.views[view].world;
    const Viewport& vp = setup.viewport;
    glDisable(GL_CULL_FACE);
    int calls = 0;
    const QuadBatch::State coverage{atlasTexture_, false, QuadBatch::Blend::Alpha};
    quads_.begin(viewProjection);
    // Smoke: camera-facing sprites.
    if (const UiAtlas::Sprite* dot = atlas_.sprite("softDot"); dot && settings_.smoke) {
        const glm::vec3 right = glm::normalize(glm::vec3(cameraWorld[0])),
                        up = glm::normalize(glm::vec3(cameraWorld[1]));
        const glm::vec2 uv[4] = {{dot->u0, dot->v1}, {dot->u1, dot->v1}, {dot->u1, dot->v0}, {dot->u0, dot->v0}};
        for (const auto& s : frame.smoke) {
            const glm::vec3 r = right * (s.size * 0.5f), u = up * (s.size * 0.5f);
            const glm::vec3 c[4] = {s.position - r - u, s.position + r - u, s.position + r + u, s.position - r + u};
            quads_.add(coverage, c, uv, s.color);
        }
    }
    // 3D texts in their objects' x-y planes, drawn just in front of what they are printed on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset applies when GL draws, not when quads are queued, so it must stay on until
    // flush(). Smoke shares the texts' state and batch, and is shifted as well.
    glPolygonOffset(-1.0f, -2.0f);
    for (const auto& t : frame.texts) {
        TextLayout layout(atlas_, {UiAtlas::kBakeSize, false, t.anchor, false});
        // Turns layout units into object units: with a line height of 40 and a character size of
        // 0.5, k is 0.0125 and a glyph 20 wide becomes 0.25. Below, y is negated because the
        // layout runs downwards.
        const float k = t.characterSize / layout.lineHeight();
        for (const TextLayout::Quad& q : layout.layout(t.text, UiRect{})) {
            auto at = [&](float x, float y) { return glm::vec3(t.model * glm::vec4(x * k, -y * k, 0, 1)); };
            const glm::vec3 c[4] = {at(q.x0, q.y1), at(q.x1, q.y1), at(q.x1, q.y0), at(q.x0, q.y0)};
            const glm::vec2 uv[4] = {{q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}, {q.u0, q.v0}};
            quads_.add(coverage, c, uv, t.color);
        }
    }
    calls += quads_.flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Flares: glows over the picture wherever their lamp is in view and not hidden behind
    // something drawn nearer (a lamp seen through its own car).
    const UiAtlas::Sprite* glow = atlas_.sprite("glow");
    if (glow && settings_.lensFlares && !frame.flares.empty()) {
        struct Glow {
            const FrameContents::Flare* flare;
            glm::vec3 ndc;
        };
        std::vector<Glow> shown;
        for (const auto& f : frame.flares) {
            const glm::vec4 clip = viewProjection * glm::vec4(f.position, 1);
            // Behind the eye w is zero or less, and dividing by a negative w would flip the point
            // into view.
            if (clip.w <= 0) continue;
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1 || ndc.z > 1) continue;
            // Asked last, after the cheap tests, and before the glows change GL state, so the
            // depth test is still on during these calls.
            if (flares_.visible(frame.views[view].camera, f.source, f.position, setup.eye, viewProjection,
                                frameNumber_))
                shown.push_back({&f, ndc});
        }
        glDisable(GL_DEPTH_TEST);
        quads_.begin(glm::ortho(0.0f, static_cast<float>(vp.width), static_cast<float>(vp.height), 0.0f));
        const QuadBatch::State additive{atlasTexture_, false, QuadBatch::Blend::Additive};
        for (const auto& [flare, ndc] : shown) {
            const FrameContents::Flare& f = *flare;
            // From -1..1 with y up to pixels with y down, matching the projection above: (0, 0.5)
            // in 800 x 600 is (400, 150).
            const glm::vec2 centre{(ndc.x + 1) * 0.5f * vp.width, (1 - ndc.y) * 0.5f * vp.height};
            const float half = 0.08f * vp.height * f.brightness;
            quads_.addRect(additive, centre - half, centre + half, {glow->u0, glow->v0}, {glow->u1, glow->v1}, f.color);
        }
        calls += quads_.flush();
        glEnable(GL_DEPTH_TEST);
    }
    return calls;
}

}  // namespace platform
