#pragma once
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

class GlShader;

// Textured, coloured quads gathered and drawn in as few calls as possible: the UI, labels, the
// console, 3D texts, smoke and flares. The texture's red channel is coverage (the UI atlas);
// an RGBA texture (a camera's picture) is drawn as it is when `rgbaTexture` is set.
class QuadBatch {
public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    enum class Blend { Alpha, Additive };
    struct State {
        GLuint texture = 0;
        bool rgbaTexture = false;
        Blend blend = Blend::Alpha;
        bool operator==(const State&) const = default;
    };

    // Starts gathering for a frame of `transform` (pixels to clip space for the UI, view-projection
    // for world quads).
    void begin(const glm::mat4& transform);
    // Corners in order round the quad, with their texture coordinates.
    void add(const State& state, const glm::vec3 corners[4], const glm::vec2 uvs[4], glm::vec4 color);
    // An axis-aligned screen rectangle from (x0, y0) to (x1, y1).
    void addRect(const State& state, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color);
    // Draws what was gathered since begin() or the last flush. Returns the draw calls made.
    int flush();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    std::unique_ptr<GlShader> shader_;
    GLuint vao_ = 0, buffer_ = 0;
    glm::mat4 transform_{1};
    State state_;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
