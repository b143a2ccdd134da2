#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {

class Scene;
class SceneObject;

// A view of the scene from its object (looking along +z, +y up). Every active, enabled camera
// draws, in depth order; one with a renderTexture draws into that texture (a mirror) instead of
// the screen.
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float farClip() const { return far_; }  // world units
    void setFarClip(float f) { far_ = f; }
    float nearClip() const { return near_; }
    void setNearClip(float n) { near_ = n; }
    float fieldOfView() const { return fov_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fov_ = degrees; }
    // The vertical field of view a target of this width / height draws with: fieldOfView(), or
    // wider where the view would otherwise be narrower than minHorizontalFieldOfView.
    float verticalFieldOfView(float aspect) const;

    // Degrees; 0 for none. A narrow (portrait) window then widens the view upwards and
    // downwards instead of closing it in at the sides.
    float minHorizontalFieldOfView = 0;

    float depth = 0;  // lower draws first
    glm::vec4 clearColor{0.5f, 0.7f, 0.9f, 1};
    std::string renderTexture;  // empty: the screen
    // The render texture's size in pixels, fixed when it is first drawn; at most 512 x 256.
    glm::ivec2 renderTextureSize{512, 256};
    glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the target, from the top left
    // The moving object this camera follows, if any (a chase camera's car, a walking character),
    // set by what places the camera each frame. Moving bodies are drawn part of a physics step
    // behind; the view is drawn with the same lag, or what it follows would judder in it.
    Ref<SceneObject> follows;

    // The scene's main camera: the first active, enabled camera tagged "MainCamera" in scene
    // order, or nullptr.
    static Camera* main(const Scene& scene);
    // Every active, enabled camera, by depth (ties in scene order).
    static std::vector<Camera*> inDepthOrder(const Scene& scene);

private:
    float far_ = 1000;
    float near_ = 0.3f;
    float fov_ = 60;
};

}  // namespace platform
