#pragma once
#include "platform/render/gl/GlApi.h"

namespace platform {

// An off-screen picture the screen's cameras draw into when the 3D view renders below the
// window's size; it is then stretched onto the window, under the UI, which stays sharp.
class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Binds the picture, sized `width` x `height` (made or remade to that size).
    void bind(int width, int height);
    // Stretches the picture over the window's framebuffer, `screenWidth` x `screenHeight`.
    void present(int screenWidth, int screenHeight) const;

private:
    void release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
