#pragma once
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace platform {

// An axis-aligned rectangle with y growing downwards: in canvas units or in screen pixels,
// whichever the function returning it says.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a click on the border of a button counts.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Whether they share more than an edge.
    bool overlaps(const UiRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // The part both cover; where they do not meet, a rectangle that contains no point.
    UiRect intersection(const UiRect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        return hi.x < lo.x || hi.y < lo.y ? UiRect{0, 0, -1, -1} : UiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace platform
