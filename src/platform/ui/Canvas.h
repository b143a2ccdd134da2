#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Scene;
class SceneObject;

// The root of a screen-space UI. Everything below it is laid out on a reference canvas
// (2560 x 1440 units by default) that is scaled to the screen. By default the scale is the smaller
// of the two ratios, so the reference canvas plus a safe margin on each side fits whole on any
// aspect, portrait too; the canvas then spans the whole screen, wider or taller than the
// reference, and elements anchored to an edge follow that edge. The player's UI scale (the
// system's) multiplies that fit on every shape: above 1 the canvas spans fewer units than the
// reference, so what is pinned to a corner keeps to it and grows, and a panel taller or wider than
// what is left scrolls (ScrollView). The other mode blends, in log space, between matching the
// screen's width (match 0) and its height (match 1). Canvas units and screen pixels both have their
// origin at the top left and y growing downwards. A canvas below another one is a canvas of its own: it covers the
// whole screen and is drawn and hit-tested by its own sort order.
class Canvas final : public Component {
public:
    enum class ScaleMode {
        FitWithin,           // the smaller ratio: the reference size and its margins always fit
        MatchWidthOrHeight,  // blend by matchWidthOrHeight; parts of the reference may fall off
    };

    glm::vec2 referenceSize{2560, 1440};  // canvas units
    ScaleMode scaleMode = ScaleMode::FitWithin;
    // Canvas units that FitWithin keeps free around the reference canvas on every side, so an
    // element anchored to an edge at least this far in never touches the screen's edge.
    float safeMargin = 40;
    float matchWidthOrHeight = 1;  // MatchWidthOrHeight: 0 matches the width, 1 the height
    int sortOrder = 0;             // higher is drawn later, on top; ties keep scene order

    // Screen pixels per canvas unit, for the current screen size and UI scale.
    float scaleFactor() const;
    // The whole screen in canvas units.
    glm::vec2 size() const;
    // The margin in force: safeMargin under FitWithin, else none.
    float margin() const { return scaleMode == ScaleMode::FitWithin ? safeMargin : 0; }

    // The active, enabled canvases of a scene, in drawing order (the last is on top).
    static std::vector<Canvas*> inDrawOrder(const Scene& scene);
    // Visits this canvas's objects that are active in the hierarchy, in drawing order (parents
    // before children, then scene order), including its own object and leaving out the subtrees
    // of canvases below it. Objects without a RectTransform are visited too: they act as plain
    // containers whose children are laid out in their parent's rectangle.
    void forEachInDrawOrder(const std::function<void(SceneObject&)>& visit) const;
};

}  // namespace platform
