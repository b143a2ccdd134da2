/*
 * Keeps the drawn UI in an offscreen texture and lays it over the window, touching just the cells
 * that hold something. beginRedraw binds and clears the texture's framebuffer, the caller draws
 * into it, and endRedraw reads the pixels back, sorts the cells into empty, opaque and
 * translucent, and builds rectangles for the last two. composite draws those rectangles and can be
 * repeated without a new redraw, since texture, vertices and counts stay as endRedraw left them.
 */
#include "platform/render/gl/UiLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/render/gl/GlShader.h"

namespace platform {
namespace {

// Positions are pixels counted from the bottom left; in a window 800 wide, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec2 uSize;
void main() {
    gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture and the window have the same size and the same first row, so each fragment takes
// its own texel.
constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uLayer;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

UiLayer::UiLayer() : shader_(std::make_unique<GlShader>("ui layer", kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    // The vertex array records buffer_ as the source of attribute 0 here, so endRedraw can refill
    // that buffer without repeating the setup.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
}

UiLayer::~UiLayer() {
    release();
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// GL ignores the name 0 when deleting, so this also works before the first redraw. The zeroed size
// makes the next beginRedraw allocate again.
void UiLayer::release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    width_ = height_ = 0;
}

void UiLayer::beginRedraw(int width, int height) {
    if (width != width_ || height != height_) {
        release();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    // Alpha 0 marks what stays undrawn, which is how cellOf recognises an empty cell.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    ++redraws_;
}

void UiLayer::endRedraw(const std::vector<UiDrawList::Bounds>& drawn) {
    // What the picture holds in each cell anything was drawn in: nothing, only opaque texels
    // (laid over with no blending) or some translucent ones.
    const int columns = (width_ + kCell - 1) / kCell, rows = (height_ + kCell - 1) / kCell;
    // Columns and rows are rounded up so that a partial cell at the edge counts too: with cells of
    // 64, a width of 100 gives 163 / 64 = 2 columns.
    std::vector<char> covered(static_cast<std::size_t>(columns) * rows, 0);
    for (const UiDrawList::Bounds& b : drawn) {
        // Bounds may reach past the picture, so the cell range is clamped to the grid. Rounding
        // outwards may mark a cell too many, which cellOf then finds empty.
        const int x0 = std::max(0, static_cast<int>(std::floor(b.min.x)) / kCell);
        const int y0 = std::max(0, static_cast<int>(std::floor(b.min.y)) / kCell);
        const int x1 = std::min(columns - 1, static_cast<int>(std::ceil(b.max.x)) / kCell);
        const int y1 = std::min(rows - 1, static_cast<int>(std::ceil(b.max.y)) / kCell);
        for (int y = y0; y <= y1; ++y)
            std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(y) * columns + x0, std::max(0, x1 - x0 + 1), 1);
    }
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The read has to come before framebuffer 0 is bound, or it would fetch the window's pixels.
    // It waits for the GPU to finish drawing, a cost paid per redraw and not per composite.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    std::vector<Cell> cells(covered.size(), Cell::Empty);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (covered[static_cast<std::size_t>(y) * columns + x])
                cells[static_cast<std::size_t>(y) * columns + x] = cellOf(texels, x, y);
    // Each row's runs of opaque cells, then of translucent ones, one rectangle each.
    std::vector<glm::vec2> vertices;
    for (const Cell kind : {Cell::Opaque, Cell::Translucent}) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns;) {
                if (cells[static_cast<std::size_t>(y) * columns + x] != kind) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < columns && cells[static_cast<std::size_t>(y) * columns + x] == kind) ++x;
                // GL's first row is the bottom one, as gl_FragCoord's is.
                const glm::vec2 p0(from * kCell, height_ - std::min((y + 1) * kCell, height_));
                // Rows count from the top but vertices from the bottom: with cells of 64 and a
                // height of 100, row 1 spans y from 0 to 36.
                const glm::vec2 p1(std::min(x * kCell, width_), height_ - y * kCell);
                for (const glm::vec2& v : {p0, glm::vec2(p1.x, p0.y), p1, p0, p1, glm::vec2(p0.x, p1.y)})
                    vertices.push_back(v);
            }
        // Opaque runs are gathered first, so this count is also where the translucent vertices
        // start.
        if (kind == Cell::Opaque) opaqueVertices_ = static_cast<int>(vertices.size());
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(glm::vec2)), vertices.data(),
                 GL_STATIC_DRAW);
    vertexCount_ = static_cast<int>(vertices.size());
}

UiLayer::Cell UiLayer::cellOf(const std::vector<std::uint8_t>& texels, int column, int row) const {
    bool any = false, all = true;
    for (int y = row * kCell; y < std::min((row + 1) * kCell, height_); ++y)
        for (int x = column * kCell; x < std::min((column + 1) * kCell, width_); ++x) {
            // glReadPixels returns the bottom row first, so the row is flipped.
            const std::size_t glRow = static_cast<std::size_t>(height_ - 1 - y);
            const std::uint8_t alpha = texels[(glRow * width_ + x) * 4 + 3];
            any = any || alpha > 0;
            all = all && alpha == 255;
        }
    return !any ? Cell::Empty : all ? Cell::Opaque : Cell::Translucent;
}

int UiLayer::composite() const {
    if (vertexCount_ == 0) return 0;
    shader_->use();
    shader_->set("uSize", glm::vec2(width_, height_));
    shader_->set("uLayer", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    int calls = 0;
    if (opaqueVertices_ > 0) {
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, opaqueVertices_);
        ++calls;
    }
    if (vertexCount_ > opaqueVertices_) {
        glEnable(GL_BLEND);
        // The source factor of one takes the texture's colours as already multiplied by their
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, opaqueVertices_, vertexCount_ - opaqueVertices_);
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace platform
