#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/QuadBatch.h"

namespace platform {

// One frame's UI as the renderer builds it: quads in drawing order, grouped into items, each the
// look of one part of one element (its image, its focus ring, its text...), so that the next
// frame can tell the parts that changed from those that did not. Pixels, y down. Every quad is
// a parallelogram whose texture coordinates change evenly across it, as an element's rectangle
// turned or not gives, so cutting one keeps its picture in place.
class UiDrawList {
public:
    struct Quad {
        QuadBatch::State state;
        glm::vec2 corners[4];  // in order round the quad
        glm::vec2 uvs[4];
        glm::vec4 color;
        bool operator==(const Quad&) const = default;
    };
    // Which part of which element an item draws; the element's address stands for it only while
    // it is drawn, so a key is never kept beyond the next frame.
    struct Key {
        const void* element = nullptr;
        int part = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.element) ^ static_cast<std::size_t>(k.part);
        }
    };
    struct Bounds {
        glm::vec2 min, max;
        bool overlaps(const Bounds& o) const {
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
    };
    struct Item {
        Key key;
        std::size_t first = 0, count = 0;  // its quads
        Bounds bounds;                     // of its quads' corners
        bool animated = false;             // changes on its own each frame: a pulse, a blink
        std::uint32_t stamp = 0;           // what else its look depends on: how often its picture was drawn
    };

    void clear();
    // The quads added from now on make up the item `key`; one that adds none makes no item.
    void beginItem(Key key, bool animated, std::uint32_t stamp = 0);
    // The quads added from now on are cut to `area`, their texture coordinates with them, and
    // dropped where they lie wholly outside it; with no area, they are kept whole. As an item
    // holds the cut quads, a scroll changes the look of what it moves past the area's edges.
    void clipTo(std::optional<Bounds> area) { clip_ = area; }
    void add(const Quad& quad);

    const std::vector<Item>& items() const { return items_; }
    const Quad& quad(std::size_t i) const { return quads_[i]; }
    // Whether two items look the same: the very same quads, and the same stamp.
    static bool sameLook(const UiDrawList& a, const Item& ia, const UiDrawList& b, const Item& ib);

private:
    void append(const Quad& quad, const Bounds& bounds);

    std::vector<Quad> quads_;
    std::vector<Item> items_;
    std::optional<Bounds> clip_;
    Key key_;
    bool animated_ = false;
    std::uint32_t stamp_ = 0;
    bool open_ = false;  // the last item is the one begun last
};

}  // namespace platform
