#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/UiDrawList.h"

namespace platform {

class GlShader;

// The still part of the UI as a picture of the window's size, drawn only when it changes and laid
// over each frame only in the cells of the window that hold any of it, blending only those that
// are not opaque throughout. The picture keeps colours multiplied by their alpha, as blending the
// UI into a cleared picture leaves them, so laying it over the frame gives what drawing the same
// quads there would.
class UiLayer {
public:
    static constexpr int kCell = 8;  // pixels: the picture is laid over in squares of this side

    UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;
    ~UiLayer();

    // Binds the picture, cleared, for drawing at width x height pixels (made anew at a new size).
    void beginRedraw(int width, int height);
    // Binds the window again. `drawn` bounds everything drawn since beginRedraw().
    void endRedraw(const std::vector<UiDrawList::Bounds>& drawn);
    // Lays the picture over the window's framebuffer. Returns the draw calls made.
    int composite() const;

    // How many times the picture has been drawn.
    int redraws() const { return redraws_; }

private:
    enum class Cell : std::uint8_t { Empty, Opaque, Translucent };
    void release();
    // What the cell at (column, row) from the top left holds; `texels` are the picture's, RGBA
    // rows from the bottom as GL keeps them.
    Cell cellOf(const std::vector<std::uint8_t>& texels, int column, int row) const;

    std::unique_ptr<GlShader> shader_;
    GLuint vao_ = 0, buffer_ = 0;
    GLuint framebuffer_ = 0, texture_ = 0;
    int width_ = 0, height_ = 0;
    int vertexCount_ = 0, opaqueVertices_ = 0;  // the opaque cells' come first
    int redraws_ = 0;
};

}  // namespace platform
