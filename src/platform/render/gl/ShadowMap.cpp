/*
 * Keeps the two depth targets and the matrices for the sun's shadows, while the caller draws the
 * casters. fit() has to come first, because beginStill() compares the matrix it leaves in lookup_
 * with the one the still layer was drawn under. Then beginMoving() or stillOnly() picks, through
 * sampled_, which layer's depth texture() hands out.
 */
#include "platform/render/gl/ShadowMap.h"

#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

ShadowMap::Layer ShadowMap::makeLayer() {
    Layer l;
    glGenTextures(1, &l.depth);
    glBindTexture(GL_TEXTURE_2D, l.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Whatever lies past the map's edges is lit: its border is at the farthest depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farthest[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    // Sampling now yields a comparison, not a depth: 1 where the tested depth is no greater than
    // the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &l.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, l.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, l.depth, 0);
    // With no colour attached, colour drawing and reading must be off for the framebuffer to be
    // complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return l;
}

ShadowMap::ShadowMap() : still_(makeLayer()), map_(makeLayer()), sampled_(map_.depth) {}

ShadowMap::~ShadowMap() {
    for (Layer* l : {&still_, &map_}) {
        glDeleteFramebuffers(1, &l->framebuffer);
        glDeleteTextures(1, &l->depth);
    }
}

glm::mat4 ShadowMap::fit(glm::vec3 centre, glm::vec3 towardsSun) {
    const glm::vec3 sun = glm::normalize(towardsSun);
    // lookAt breaks down when up is parallel to the view, so a nearly vertical sun takes z as up.
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 turn = glm::lookAt(glm::vec3(0), -sun, up);
    // The centre in the sun's axes, moved to the nearest step on all three, so that the frustum
    // (and the depth of everything in it) changes only when the viewer crosses a step.
    const float step = kStepTexels * kTexelMetres;
    // A step is 64 * 120 / 1024 = 7.5 metres: a coordinate of 10 snaps to 7.5 and stays there
    // until 11.25.
    const glm::vec3 at = glm::round(glm::vec3(turn * glm::vec4(centre, 1)) / step) * step;
    // The snapped centre lies 200 ahead of the eye, so depths 1 to 450 reach 199 towards the sun
    // and 250 beyond the centre.
    const glm::mat4 view = glm::translate(glm::mat4(1), -at - glm::vec3(0, 0, 200)) * turn;
    const glm::mat4 projection = glm::ortho(-kRadius, kRadius, -kRadius, kRadius, 1.0f, 450.0f);
    const glm::mat4 viewProjection = projection * view;
    const glm::mat4 bias = glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    lookup_ = bias * viewProjection;
    return viewProjection;
}

void ShadowMap::bind(const Layer& layer) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, kSize, kSize);
}

bool ShadowMap::beginStill(std::uint64_t signature) {
    // Exact matrix equality works because fit() repeats the same matrix within a step under an
    // unchanged sun. The zero stillLookup_ forces the first draw whatever the signature.
    if (signature == stillSignature_ && lookup_ == stillLookup_) return false;
    stillSignature_ = signature;
    stillLookup_ = lookup_;
    bind(still_);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

void ShadowMap::beginMoving() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map_.framebuffer);
    // A depth blit needs matching formats and GL_NEAREST; makeLayer() gives both layers the same
    // format. The copy overwrites the whole map, so it needs no clear.
    glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    bind(map_);
    sampled_ = map_.depth;
}

}  // namespace platform
