/*
 * Answers whether a flare's lamp can be seen by drawing an invisible point near it and asking the
 * GPU whether the point passed the depth test. Each pair of view and flare keeps its own query,
 * and a call returns the last answer known while a newer one is on its way.
 */
#include "platform/render/gl/FlareOcclusion.h"

#include <glm/geometric.hpp>

#include "platform/render/gl/GlShader.h"

namespace platform {
namespace {

constexpr float kTolerance = 0.3f;  // metres: a lamp sits a little inside the body it is set in

constexpr const char* kPointVertex = R"(#version 330 core
uniform mat4 uViewProjection;
uniform vec3 uPosition;
void main() { gl_Position = uViewProjection * vec4(uPosition, 1.0); }
)";
constexpr const char* kPointFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

}  // namespace

FlareOcclusion::FlareOcclusion() : point_(std::make_unique<GlShader>("flare probe", kPointVertex, kPointFragment)) {
    // Holds no attributes, but the core profile needs a vertex array bound to draw.
    glGenVertexArrays(1, &vao_);
}

FlareOcclusion::~FlareOcclusion() {
    for (auto& [key, p] : probes_) glDeleteQueries(1, &p.query);
    glDeleteVertexArrays(1, &vao_);
}

bool FlareOcclusion::visible(const void* view, const void* flare, glm::vec3 at, glm::vec3 eye,
                             const glm::mat4& viewProjection, long frame) {
    Probe& p = probes_[{view, flare}];
    p.asked = frame;
    if (!p.query) glGenQueries(1, &p.query);
    if (p.pending) {
        GLuint ready = 0;
        glGetQueryObjectuiv(p.query, GL_QUERY_RESULT_AVAILABLE, &ready);
        // The query is still in use, so it is not begun again, and the old answer stands.
        if (!ready) return p.visible;
        GLuint passed = 0;
        glGetQueryObjectuiv(p.query, GL_QUERY_RESULT, &passed);
        p.visible = passed != 0;
        p.pending = false;
    }
    const float d = glm::distance(at, eye);
    // Moves the point 0.3 towards the eye: at d = 6 that is 0.05 of the way. A closer lamp stops
    // at the eye, which also avoids dividing by zero.
    const glm::vec3 probe = d > kTolerance ? at + (eye - at) * (kTolerance / d) : eye;
    point_->use();
    point_->set("uViewProjection", viewProjection);
    point_->set("uPosition", probe);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindVertexArray(vao_);
    glBeginQuery(GL_ANY_SAMPLES_PASSED, p.query);
    glDrawArrays(GL_POINTS, 0, 1);
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    glBindVertexArray(0);
    // Turns all channels back on whatever they were before; the probe's program stays bound.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    p.pending = true;
    return p.visible;
}

void FlareOcclusion::forgetOlderThan(long frame) {
    for (auto it = probes_.begin(); it != probes_.end();) {
        if (it->second.asked < frame) {
            // The map entry does not own its query, so it must be deleted before the entry goes.
            glDeleteQueries(1, &it->second.query);
            it = probes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
