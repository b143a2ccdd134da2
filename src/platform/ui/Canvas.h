#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Scene;
class SceneObject;

// The root of a screen-space UI. Everything below it is laid out on a reference canvas
// (2560 x 1440 units by default) that is scaled to the screen: the scale blends, in log space,
// between matching the screen's width (match 0) and its height (match 1). Canvas units and screen
// pixels both have their origin at the top left and y growing downwards. A canvas below another
// one is a canvas of its own: it covers the whole screen and is drawn and hit-tested by its own
// sort order.
class Canvas final : public Component {
public:
    glm::vec2 referenceSize{2560, 1440};  // canvas units
    float matchWidthOrHeight = 1;         // 0 matches the width, 1 the height
    int sortOrder = 0;                    // higher is drawn later, on top; ties keep scene order

    // Screen pixels per canvas unit, for the current screen size.
    float scaleFactor() const;
    // The whole screen in canvas units.
    glm::vec2 size() const;

    // The active, enabled canvases of a scene, in drawing order (the last is on top).
    static std::vector<Canvas*> inDrawOrder(const Scene& scene);
    // Visits this canvas's objects that are active in the hierarchy, in drawing order (parents
    // before children, then scene order), including its own object and leaving out the subtrees
    // of canvases below it. Objects without a RectTransform are visited too: they act as plain
    // containers whose children are laid out in their parent's rectangle.
    void forEachInDrawOrder(const std::function<void(SceneObject&)>& visit) const;
};

}  // namespace platform
