#pragma once
#include <map>
#include <memory>
#include <utility>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

class GlShader;

// Whether each lens flare's lamp is hidden behind something nearer, found by an occlusion query
// on a one-pixel point at the lamp and read when the GPU has it, a frame or so later: the frame
// never waits for the GPU to catch up. A lamp is taken as hidden until its first answer.
class FlareOcclusion {
public:
    FlareOcclusion();
    FlareOcclusion(const FlareOcclusion&) = delete;
    FlareOcclusion& operator=(const FlareOcclusion&) = delete;
    ~FlareOcclusion();

    // Call with the view's depths drawn and depth writes off. `view` and `flare` name the pair
    // (a camera and its flare component); `frame` counts rendered frames.
    bool visible(const void* view, const void* flare, glm::vec3 at, glm::vec3 eye, const glm::mat4& viewProjection,
                 long frame);
    // Forgets the flares not asked about since `frame`, and their queries.
    void forgetOlderThan(long frame);

private:
    struct Probe {
        GLuint query = 0;
        bool pending = false;
        bool visible = false;
        long asked = 0;
    };
    std::unique_ptr<GlShader> point_;
    GLuint vao_ = 0;
    std::map<std::pair<const void*, const void*>, Probe> probes_;
};

}  // namespace platform
