/*
 * Picks the cameras that draw, by walking the scene's objects and taking a live camera from each,
 * and works out the field of view a target's shape calls for.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

float Camera::verticalFieldOfView(float aspect) const {
    if (minHorizontalFieldOfView <= 0 || aspect <= 0) return fov_;
    const float halfHorizontal = std::atan(std::tan(glm::radians(fov_) / 2) * aspect);
    const float minHalf = glm::radians(minHorizontalFieldOfView) / 2;
    if (halfHorizontal >= minHalf) return fov_;
    // Horizontal and vertical half angles are tied by tan(h) = tan(v) * aspect, here solved for v.
    // At aspect 0.5 with both settings at 60 degrees the sides would close to about 32, so the
    // result is about 98.
    return glm::degrees(2 * std::atan(std::tan(minHalf) / aspect));
}
namespace {
// The first enabled camera on an active object, or nullptr.
Camera* liveCameraOn(const SceneObject& o) {
    if (!o.activeInHierarchy()) return nullptr;
    for (const auto& c : o.components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) return cam;
    return nullptr;
}
}  // namespace

Camera* Camera::main(const Scene& scene) {
    Camera* found = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        // The walk goes on after a hit, so !found keeps the first.
        if (!found && o.tag() == kMainCameraTag) found = liveCameraOn(o);
    });
    return found;
}

std::vector<Camera*> Camera::inDepthOrder(const Scene& scene) {
    std::vector<Camera*> out;
    scene.forEachObject([&](SceneObject& o) {
        if (Camera* cam = liveCameraOn(o)) out.push_back(cam);
    });
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace platform
