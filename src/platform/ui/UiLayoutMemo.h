#pragma once
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/ui/UiRect.h"

namespace platform {

class SceneObject;

// While one lives, each UI element's layout is worked out once and kept, not again for every
// descendant that is laid out in it: for a pass that reads the layout of many elements and changes
// none, such as drawing the UI. Game thread only; an inner one stands in for the outer one.
class UiLayoutMemo {
public:
    // An element's own space: its rectangle there, and the map from that space to the canvas
    // (canvas = offset + scale * local).
    struct Frame {
        UiRect rect;
        glm::vec2 offset{0, 0};
        glm::vec2 scale{1, 1};
    };

    UiLayoutMemo();
    UiLayoutMemo(const UiLayoutMemo&) = delete;
    UiLayoutMemo& operator=(const UiLayoutMemo&) = delete;
    ~UiLayoutMemo();

    // The memo in force, or nullptr.
    static UiLayoutMemo* current();

    std::unordered_map<const SceneObject*, Frame> frames;

private:
    UiLayoutMemo* outer_;
};

}  // namespace platform
