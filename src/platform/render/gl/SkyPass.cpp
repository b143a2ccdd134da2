/*
 * Fills the background with a single triangle whose corners come from the vertex number, so no
 * vertex buffer exists. The vertex stage hands on clip coordinates, and the fragment stage turns
 * them back into a view ray to pick the colour.
 */
#include "platform/render/gl/SkyPass.h"

#include <glm/geometric.hpp>

#include "platform/render/gl/GlShader.h"

namespace platform {
namespace {

// One triangle over the whole view, on the far plane.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vNdc = vec2((gl_VertexID & 1) * 4 - 1, (gl_VertexID & 2) * 2 - 1);
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// Unprojecting a far-plane point and subtracting the eye gives the ray. The square root lifts the
// zenith colour early: a ray with y of 0.25 is already halfway. Rays below the horizon take the
// horizon colour.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uEye);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, sqrt(up));
    float toSun = max(dot(ray, uSunDirection), 0.0);
    sky += uSunColor * (pow(toSun, 400.0) * 2.0 + pow(toSun, 12.0) * 0.18);
    fragColor = vec4(sky, 1.0);
}
)";

}  // namespace

// A core profile refuses to draw without a vertex array bound, even one with no attributes.
SkyPass::SkyPass() : shader_(std::make_unique<GlShader>("sky", kVertex, kFragment)) { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

int SkyPass::draw(const glm::mat4& viewProjection, glm::vec3 eye, glm::vec3 horizon, glm::vec3 towardsSun,
                  glm::vec3 sunColor) {
    shader_->use();
    shader_->set("uInverseViewProjection", glm::inverse(viewProjection));
    shader_->set("uEye", eye);
    shader_->set("uHorizon", horizon);
    shader_->set("uZenith", horizon * glm::vec3(0.55f, 0.68f, 0.92f));
    shader_->set("uSunDirection", glm::normalize(towardsSun));
    shader_->set("uSunColor", sunColor);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The triangle lies at depth 1, equal to the cleared depth, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(vao_);
    // Vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), which covers the whole square.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    return 1;
}

}  // namespace platform
