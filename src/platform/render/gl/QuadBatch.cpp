/*
 * Queues quads on the CPU as triangles and draws them in runs that share one state. begin() drops
 * leftovers and sets the transform, add() draws the queue first if the state changes, and flush()
 * uploads, draws and empties it. Quads are drawn in the order added, which alpha blending depends
 * on. Depth test, depth writes and culling are the caller's to set before a flush.
 */
#include "platform/render/gl/QuadBatch.h"

#include <cstddef>

#include "platform/render/gl/GlShader.h"

namespace platform {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Coverage scales alpha alone, so a glyph's soft edge keeps its full colour; an RGBA picture's own
// alpha is ignored.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uRgba;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uRgba ? vec4(t.rgb, 1.0) * vColor : vec4(vColor.rgb, vColor.a * t.r);
}
)";

}  // namespace

QuadBatch::QuadBatch() : shader_(std::make_unique<GlShader>("quad", kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // The vertex array records the buffer bound at each pointer call, so the buffer must be bound
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::begin(const glm::mat4& transform) {
    vertices_.clear();
    transform_ = transform;
}

void QuadBatch::add(const State& state, const glm::vec3 c[4], const glm::vec2 uv[4], glm::vec4 color) {
    // flush() draws with state_, so it must run before state_ changes.
    if (!(state == state_) && !vertices_.empty()) flush();
    state_ = state;
    // Triangles 0-1-2 and 0-2-3 share a diagonal, which is why corners must go round the quad.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({c[i], uv[i], color});
}

void QuadBatch::addRect(const State& state, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color) {
    const glm::vec3 corners[4] = {{p0.x, p0.y, 0}, {p1.x, p0.y, 0}, {p1.x, p1.y, 0}, {p0.x, p1.y, 0}};
    const glm::vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    add(state, corners, uvs, color);
}

int QuadBatch::flush() {
    if (vertices_.empty()) return 0;
    shader_->use();
    shader_->set("uTransform", transform_);
    shader_->set("uTexture", 0);
    shader_->set("uRgba", state_.rgbaTexture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    glEnable(GL_BLEND);
    if (state_.blend == Blend::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    return 1;
}

}  // namespace platform
