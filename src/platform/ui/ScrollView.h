#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

class SceneObject;

// Keeps a full-screen panel in the layout it was designed for when the UI scale leaves the screen
// fewer canvas units than that. On an element stretched over its parent (its anchors and size are
// then ignored; its anchored position still moves it, so a slide can bring it in), it makes the
// element at least `smallestSize` canvas units large; along an axis
// where that is more than the parent spans, the element scrolls within the parent and never shows
// past its own edges, so what is pinned to its corners comes to the screen's corners when it is
// scrolled that way. Where the parent is large enough the element simply fills it, as without
// this.
//
// It moves by the mouse wheel over it (EventSystem::wheel), by a drag begun on it over nothing
// that takes drags itself, and with the menu focus: MenuNavigator reveals the focused element, so
// it is always whole in view. Each time it opens it shows its top left. What scrolls past the
// viewport is neither drawn nor hit there (ScrollClips).
class ScrollView final : public Component {
public:
    glm::vec2 smallestSize{0, 0};  // canvas units

    // Its rectangle inside a parent rectangle (the parent's units): the layout asks for it.
    UiRect place(const UiRect& parent) const;
    // Moves what shows by canvas units (positive: towards its bottom right), held to its range.
    void scrollBy(glm::vec2 units);
    // Scrolls the least that brings an element below it whole into view, with `margin` canvas
    // units round it where the view can scroll that far (its top left first when it is larger
    // than the view).
    void reveal(const SceneObject& element, float margin = 0);
    // How far it is scrolled from its top left, in canvas units.
    glm::vec2 offset() const { return offset_; }
    // Shows its top left again, as it does each time it opens; for a panel that opens by sliding
    // into view instead.
    void showTopLeft() { offset_ = {0, 0}; }

    // Where it and what lies below it show, in screen pixels: its viewport along each axis it
    // scrolls along, unbounded along one where it fits (so a shadow or a focus ring standing out
    // past a panel that fits still shows).
    UiRect shownArea() const;

    // The nearest enabled scroll view at or above an object, or nullptr.
    static ScrollView* around(const SceneObject& o);

protected:
    void onDeactivated() override { showTopLeft(); }

private:
    UiRect viewport() const;  // the parent's rectangle on the canvas
    glm::vec2 range() const;  // the furthest it scrolls, per axis

    glm::vec2 offset_{0, 0};
};

}  // namespace platform
