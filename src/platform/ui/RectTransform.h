#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;

// Places a UI element in its parent's rectangle (the canvas for a top element; an object with no
// RectTransform passes its parent's rectangle through). All values are canvas units, y down:
// anchors (0,0) are the parent's top-left corner and (1,1) its bottom-right. The element's size is
// the anchors' span plus sizeDelta; its pivot sits at the anchors' reference point (the point of
// the anchor rectangle at the pivot fraction) plus anchoredPosition. The object's Transform adds
// its local scale (x, y) about the pivot, inherited by children; the renderer also turns the
// element by its local z rotation, which hit-testing ignores. Layout is computed on each read, so
// nothing goes stale when the screen size changes. A ScrollView on the element places it
// instead; a ShrinkToFit scales it down to fit.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rectangle
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};       // fraction of its own rectangle
    glm::vec2 anchoredPosition{0, 0};  // canvas units
    glm::vec2 sizeDelta{100, 100};     // canvas units

    // Its rectangle in its own space: canvas units relative to its pivot, before any scale.
    UiRect localRect() const;
    // Its rectangle on the canvas: canvas units from the canvas's top-left corner.
    UiRect canvasRect() const;
    // Its rectangle on the screen: pixels from the top left, as the pointer gives them.
    UiRect screenRect() const;

    // The pivot relative to the parent's pivot, in the parent's units (the element's local
    // position). Setting it moves anchoredPosition by the same amount.
    glm::vec2 localPosition() const;
    void setLocalPosition(glm::vec2 p);
    // The pivot in screen pixels (the element's world position in a screen-space UI).
    glm::vec2 screenPosition() const;
    void setScreenPosition(glm::vec2 screenPixels);
    // A screen point in this element's own space (canvas units relative to its pivot); nothing
    // when the element or an ancestor is scaled to zero.
    std::optional<glm::vec2> screenToLocal(glm::vec2 screenPixels) const;

    // The nearest canvas at or above this element, or nullptr when it is not under one.
    Canvas* canvas() const;

private:
    // Screen pixels per canvas unit: its canvas's scale, or 1 outside any canvas.
    float pixelsPerUnit() const;
};

}  // namespace platform
