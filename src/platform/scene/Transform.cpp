#include "platform/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0) w += 360.0f;
    // fmod can hand back 360 after the addition for tiny negatives.
    return w >= 360.0f ? 0.0f : w;
}

}  // namespace

glm::quat Transform::quatFromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::eulerFromQuat(glm::quat q) {
    // For R = Ry * Rx * Rz: m(1,2) = -sin x, m(0,2) = sin y cos x, m(2,2) = cos y cos x,
    // m(1,0) = cos x sin z, m(1,1) = cos x cos z. glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    const float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::quat Transform::parentRotation() const {
    const SceneObject* p = owner_.parent();
    return p ? p->transform().rotation() : glm::quat(1, 0, 0, 0);
}

void Transform::markStale() {
    if (world_.stale) return;
    world_.stale = true;
    world_.inverseStale = true;
    if (watchers_ && !queued_) {
        queued_ = true;
        owner_.scene().queueMoved(owner_);
    }
    for (const auto& child : owner_.children()) child->transform().markStale();
}

// Each value is worked out as an uncached walk up the parents would, to the last bit.
void Transform::refresh() const {
    const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1), localScale_);
    if (const SceneObject* p = owner_.parent()) {
        const World& above = p->transform().world();
        world_.matrix = above.matrix * local;
        world_.position = glm::vec3(above.matrix * glm::vec4(localPosition_, 1));
        world_.rotation = above.rotation * localRotation_;
    } else {
        world_.matrix = local;
        world_.position = localPosition_;
        world_.rotation = glm::quat(1, 0, 0, 0) * localRotation_;
    }
    world_.stale = false;
}

const glm::mat4& Transform::worldToLocal() const {
    const World& w = world();
    if (w.inverseStale) {
        world_.inverse = glm::inverse(w.matrix);
        world_.inverseStale = false;
    }
    return world_.inverse;
}

void Transform::watch() {
    ++watchers_;
    // Fresh, so that the next change reaches the moved list (see markStale).
    world();
}

void Transform::setPosition(glm::vec3 world) {
    const SceneObject* p = owner_.parent();
    setLocalPosition(p ? p->transform().inverseTransformPoint(world) : world);
}

void Transform::setRotation(glm::quat q) { setLocalRotation(glm::inverse(parentRotation()) * q); }

void Transform::rotate(glm::vec3 degrees, Space space) {
    const glm::quat turn = quatFromEuler(degrees);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::translate(glm::vec3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 f = target - position();
    if (glm::dot(f, f) < 1e-12f) return;
    setRotation(lookRotation(f, worldUp));
}

glm::quat Transform::lookRotation(glm::vec3 direction, glm::vec3 worldUp) {
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking along the up axis: any right vector perpendicular to it will do.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace platform
