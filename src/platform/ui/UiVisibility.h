#pragma once

namespace platform {

class SceneObject;

// What of a UI element the player sees.
class UiVisibility {
public:
    // The share of the element's look that is drawn, 0..1: none below an enabled HiddenFromView,
    // else InputStyle::touchShown() inside a TouchOnly group, else 1. The renderer multiplies
    // the element's colours by it.
    static float shown(const SceneObject& element);
    // Whether any of the element shows: it is active in the hierarchy, not faded out by a
    // TouchOnly group, and it or a descendant draws an image or a text that is not fully
    // transparent on a rectangle that reaches onto the screen.
    static bool drawn(const SceneObject& element);
};

}  // namespace platform
