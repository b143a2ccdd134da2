#include "platform/render/gl/SceneRenderer.h"

#include <algorithm>
#include <string>
#include <string_view>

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
constexpr float kFlareTolerance = 0.3f;  // metres: a lamp sits a little inside the body it is set in

// The world is left-handed as the game sees it (+x right, +y up, +z ahead); GL looks down -z,
// so the view mirrors z, and front faces wind clockwise on screen.
glm::mat4 viewOf(const glm::mat4& cameraWorld) {
    glm::mat4 pose(1);
    pose[0] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[0])), 0);
    pose[1] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[1])), 0);
    pose[2] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[2])), 0);
    pose[3] = cameraWorld[3];
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

std::string withDefine(std::string_view source, std::string_view name) {
    const std::size_t line = source.find('\n') + 1;
    return std::string(source.substr(0, line)) + "#define " + std::string(name) + " 1\n" + std::string(source.substr(line));
}

}  // namespace

SceneRenderer::SceneRenderer(const UiAtlas& atlas, GLuint atlasTexture, QuadBatch& quads)
    : atlas_(atlas), atlasTexture_(atlasTexture), quads_(quads),
      lit_(std::make_unique<GlShader>("lit", SceneShaders::kLitVertex, SceneShaders::kLitFragment)),
      litCutout_(std::make_unique<GlShader>("lit cutout", SceneShaders::kLitVertex, withDefine(SceneShaders::kLitFragment, "CUTOUT"))),
      depth_(std::make_unique<GlShader>("depth", SceneShaders::kDepthVertex, SceneShaders::kDepthFragment)),
      prepass_(std::make_unique<GlShader>("depth pre-pass", SceneShaders::kLitVertex, SceneShaders::kDepthFragment)) {
    glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void SceneRenderer::upload(FrameContents& frame, glm::vec3 shadowCentre) {
    batchStart_.clear();
    shadowStart_.clear();
    shadowCount_.clear();
    std::vector<MeshInstance> all;
    all.reserve(frame.instanceCount());
    for (const FrameContents::Batch& b : frame.batches) {
        batchStart_.push_back(all.size());
        all.insert(all.end(), b.instances.begin(), b.instances.end());
    }
    // Shadow casters go again, without those too far from the shadowed area to reach it.
    for (const FrameContents::Batch& b : frame.batches) {
        shadowStart_.push_back(all.size());
        if (b.castShadows)
            for (const MeshInstance& m : b.instances) {
                const float reach = glm::length(glm::vec3(m.model[0])) + glm::length(glm::vec3(m.model[1])) +
                                    glm::length(glm::vec3(m.model[2]));
                if (glm::distance(glm::vec3(m.model[3]), shadowCentre) < ShadowMap::kRadius * 1.5f + reach) all.push_back(m);
            }
        shadowCount_.push_back(all.size() - shadowStart_.back());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = all.size() * sizeof(MeshInstance);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), all.data());
}

// Opaque copies nearest first, so the depth test spares the shading of what they hide; blended
// ones farthest first, so they blend over what is behind them.
void SceneRenderer::sortForView(FrameContents& frame, glm::vec3 eye) {
    for (FrameContents::Batch& b : frame.batches) {
        const float sign = b.transparent ? -1.0f : 1.0f;
        std::sort(b.instances.begin(), b.instances.end(), [eye, sign](const MeshInstance& a, const MeshInstance& c) {
            return sign * glm::distance(glm::vec3(a.model[3]), eye) < sign * glm::distance(glm::vec3(c.model[3]), eye);
        });
    }
}

int SceneRenderer::render(FrameContents& frame, TextureLibrary& textures, int screenWidth, int screenHeight) {
    int calls = 0;
    const FrameContents::View* first = nullptr;
    for (const auto& v : frame.views)
        if (v.camera->renderTexture.empty()) { first = &v; break; }
    if (!first && !frame.views.empty()) first = &frame.views.front();
    glm::vec3 shadowCentre(0);
    if (first) {
        sortForView(frame, glm::vec3(first->world[3]));
        shadowCentre = glm::vec3(first->world[3]) + glm::normalize(glm::vec3(first->world[2])) * (ShadowMap::kRadius * 0.5f);
    }
    upload(frame, shadowCentre);
    shadowsValid_ = false;
    if (first) calls += drawShadows(frame, shadowCentre);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.05f, 0.05f, 0.06f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (bool mirrors : {true, false}) {
        for (std::size_t i = 0; i < frame.views.size(); ++i) {
            const Camera& cam = *frame.views[i].camera;
            if (cam.renderTexture.empty() == mirrors) continue;
            int width = screenWidth, height = screenHeight;
            if (mirrors) {
                const TextureLibrary::RenderTarget& t = textures.renderTarget(cam.renderTexture);
                glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
                width = t.width;
                height = t.height;
            } else {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
            }
            const glm::vec4 r = cam.viewport;
            const Viewport vp{static_cast<int>(r.x * width), static_cast<int>((1 - r.y - r.w) * height),
                              std::max(1, static_cast<int>(r.z * width)), std::max(1, static_cast<int>(r.w * height))};
            calls += drawView(frame, static_cast<int>(i), textures, vp);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

int SceneRenderer::drawShadows(const FrameContents& frame, glm::vec3 centre) {
    const glm::mat4 vp = shadow_.begin(centre, frame.sunDirection);
    depth_->use();
    depth_->set("uViewProjection", vp);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    int calls = 0;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        const FrameContents::Batch& b = frame.batches[i];
        calls += b.mesh->draw(b.part, instanceBuffer_, shadowStart_[i], shadowCount_[i]);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsValid_ = true;
    return calls;
}

int SceneRenderer::drawView(const FrameContents& frame, int index, TextureLibrary& textures, Viewport vp) {
    const FrameContents::View& view = frame.views[index];
    const Camera& cam = *view.camera;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
    const glm::mat4 projection = glm::perspective(glm::radians(cam.fieldOfView()), aspect, cam.nearClip(), cam.farClip());
    const glm::mat4 viewProjection = projection * viewOf(view.world);
    const glm::vec3 eye(view.world[3]);

    setViewUniforms(*litCutout_, frame, cam, viewProjection, eye);
    setViewUniforms(*lit_, frame, cam, viewProjection, eye);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());

    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    int calls = drawDepthPrepass(frame, viewProjection);
    glDepthFunc(GL_LEQUAL);
    calls += drawMeshes(frame, false, textures);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    calls += drawMeshes(frame, true, textures);
    calls += drawEffects(frame, viewProjection, view.world, vp, cam.nearClip(), cam.farClip());
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    return calls;
}

void SceneRenderer::setViewUniforms(GlShader& s, const FrameContents& frame, const Camera& cam, const glm::mat4& viewProjection,
                                    glm::vec3 eye) {
    s.use();
    s.set("uViewProjection", viewProjection);
    s.set("uShadowMatrix", shadow_.lookup());
    s.set("uShadows", shadowsValid_ ? 1 : 0);
    s.set("uSunDirection", glm::normalize(frame.sunDirection));
    s.set("uSunColor", frame.sunColor);
    s.set("uAmbient", kAmbient);
    s.set("uCameraPosition", eye);
    s.set("uFogColor", glm::vec3(cam.clearColor));
    s.set("uFogRange", glm::vec2(cam.farClip() * 0.45f, cam.farClip()));
    s.set("uTexture", 0);
    s.set("uShadowMap", 1);

    // The lamps nearest the camera light this view.
    std::vector<const FrameContents::PointLight*> near;
    for (const auto& l : frame.lights)
        if (glm::distance(l.position, eye) < cam.farClip() + l.range) near.push_back(&l);
    std::sort(near.begin(), near.end(), [eye](auto* a, auto* b) {
        return glm::distance(a->position, eye) - a->range < glm::distance(b->position, eye) - b->range;
    });
    const int count = std::min<int>(static_cast<int>(near.size()), SceneShaders::kMaxLights);
    glm::vec4 pos[SceneShaders::kMaxLights], col[SceneShaders::kMaxLights], dir[SceneShaders::kMaxLights];
    for (int i = 0; i < count; ++i) {
        pos[i] = glm::vec4(near[i]->position, near[i]->range);
        col[i] = glm::vec4(near[i]->color, near[i]->spot ? 1.0f : 0.0f);
        dir[i] = glm::vec4(near[i]->direction, near[i]->cosHalfAngle);
    }
    s.set("uLightCount", count);
    if (count) {
        s.setArray("uLightPosition", pos, count);
        s.setArray("uLightColor", col, count);
        s.setArray("uLightDirection", dir, count);
    }

}

// Opaque meshes lay down their depths first, so the costly lit pass shades each pixel once, not
// once for every layer the view looks through. Cut-out textures are left to the lit pass, whose
// discard decides their depths.
int SceneRenderer::drawDepthPrepass(const FrameContents& frame, const glm::mat4& viewProjection) {
    prepass_->use();
    prepass_->set("uViewProjection", viewProjection);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    int calls = 0;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        const FrameContents::Batch& b = frame.batches[i];
        const auto* t = static_cast<const TextureLibrary::Texture*>(b.texture);
        if (b.transparent || (t && t->cutout)) continue;
        if (b.mesh->doubleSided()) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        calls += b.mesh->draw(b.part, instanceBuffer_, batchStart_[i], b.instances.size());
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return calls;
}

int SceneRenderer::drawMeshes(const FrameContents& frame, bool transparent, TextureLibrary&) {
    int calls = 0;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        const FrameContents::Batch& b = frame.batches[i];
        if (b.transparent != transparent) continue;
        const auto* t = static_cast<const TextureLibrary::Texture*>(b.texture);
        GlShader& program = t && t->cutout ? *litCutout_ : *lit_;
        program.use();
        program.set("uTextured", t ? 1 : 0);
        program.set("uMapping", t ? 1 + static_cast<int>(t->mapping) : 0);
        program.set("uTileMetres", t ? t->tileMetres : 1.0f);
        program.set("uFlipU", t && t->mirrored ? 1 : 0);
        if (t) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, t->id);
        }
        if (b.mesh->doubleSided()) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        calls += b.mesh->draw(b.part, instanceBuffer_, batchStart_[i], b.instances.size());
    }
    return calls;
}

int SceneRenderer::drawEffects(const FrameContents& frame, const glm::mat4& viewProjection, const glm::mat4& cameraWorld,
                               Viewport vp, float near, float far) {
    glDisable(GL_CULL_FACE);
    int calls = 0;
    const QuadBatch::State coverage{atlasTexture_, false, QuadBatch::Blend::Alpha};
    quads_.begin(viewProjection);
    // Smoke: camera-facing sprites.
    if (const UiAtlas::Sprite* dot = atlas_.sprite("softDot")) {
        const glm::vec3 right = glm::normalize(glm::vec3(cameraWorld[0])), up = glm::normalize(glm::vec3(cameraWorld[1]));
        const glm::vec2 uv[4] = {{dot->u0, dot->v1}, {dot->u1, dot->v1}, {dot->u1, dot->v0}, {dot->u0, dot->v0}};
        for (const auto& s : frame.smoke) {
            const glm::vec3 r = right * (s.size * 0.5f), u = up * (s.size * 0.5f);
            const glm::vec3 c[4] = {s.position - r - u, s.position + r - u, s.position + r + u, s.position - r + u};
            quads_.add(coverage, c, uv, s.color);
        }
    }
    // 3D texts in their objects' x-y planes, drawn just in front of what they are printed on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    for (const auto& t : frame.texts) {
        TextLayout layout(atlas_, {UiAtlas::kBakeSize, false, t.anchor, false});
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
    // Flares: glows over the picture wherever their lamp is in view.
    const UiAtlas::Sprite* glow = atlas_.sprite("glow");
    if (glow && !frame.flares.empty()) {
        glDisable(GL_DEPTH_TEST);
        quads_.begin(glm::ortho(0.0f, static_cast<float>(vp.width), static_cast<float>(vp.height), 0.0f));
        const QuadBatch::State additive{atlasTexture_, false, QuadBatch::Blend::Additive};
        for (const auto& f : frame.flares) {
            const glm::vec4 clip = viewProjection * glm::vec4(f.position, 1);
            if (clip.w <= 0) continue;
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1 || ndc.z > 1) continue;
            // Hidden behind something drawn nearer (a lamp seen through its own car): no glare.
            const int px = vp.x + static_cast<int>((ndc.x + 1) * 0.5f * vp.width);
            const int py = vp.y + static_cast<int>((ndc.y + 1) * 0.5f * vp.height);
            float depth = 1;
            glReadPixels(px, py, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
            auto distance = [&](float d) { return near * far / (far - d * (far - near)); };
            if (distance(depth) < distance((ndc.z + 1) * 0.5f) - kFlareTolerance) continue;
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
