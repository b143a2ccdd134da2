/*
 * Works out how many pixels a canvas unit covers and the order in which canvases and their objects
 * are visited. A canvas's size is the screen divided by that scale, both computed afresh from the
 * engine's System on each call. Order has two levels: canvases by sortOrder, then parents before
 * children within each.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Checked before any scaling, since a zero side would reach a division or a logarithm; scaleFactor
// then falls back to 1.
bool degenerate(const glm::vec2& reference, const System& sys) {
    return reference.x <= 0 || reference.y <= 0 || sys.screenWidth() <= 0 || sys.screenHeight() <= 0;
}

glm::vec2 screenOf(const System& sys) { return {sys.screenWidth(), sys.screenHeight()}; }

// FitWithin at the design's own fit: the units the reference canvas and its margins need, and the
// pixels per unit at which they just fit the screen.
glm::vec2 neededUnits(const Canvas& c) { return c.referenceSize + 2 * std::max(c.safeMargin, 0.0f); }
// The tighter axis decides: a 1920 x 1080 reference with a margin of 60 needs 2040 x 1200 units,
// so a 1920 x 1080 screen gives min(0.941, 0.9) = 0.9.
float fitScale(const Canvas& c, const System& sys) {
    const glm::vec2 ratio = screenOf(sys) / neededUnits(c);
    return std::min(ratio.x, ratio.y);
}

}  // namespace

float Canvas::scaleFactor() const {
    const System& sys = Engine::current().system();
    if (degenerate(referenceSize, sys)) return 1;
    if (scaleMode == ScaleMode::FitWithin) return fitScale(*this, sys) * (sys.uiScale() > 0 ? sys.uiScale() : 1);
    // Blending the logarithms makes a match of 0.5 treat a twice-as-wide screen and a
    // twice-as-tall one alike.
    const float byWidth = std::log2(sys.screenWidth() / referenceSize.x);
    const float byHeight = std::log2(sys.screenHeight() / referenceSize.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A screen twice the reference's width and equal in height gives logarithms 1 and 0; a match
    // of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

glm::vec2 Canvas::size() const {
    const System& sys = Engine::current().system();
    return glm::vec2(sys.screenWidth(), sys.screenHeight()) / scaleFactor();
}

std::vector<Canvas*> Canvas::inDrawOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    scene.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) out.push_back(canvas);
    });
    // Stable, so canvases with equal sortOrder keep the scene's traversal order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
void visitTree(SceneObject& o, const std::function<void(SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        SceneObject& child = *o.children()[i];
        // A child with its own Canvas is skipped with its whole subtree, which belongs to that
        // canvas's own walk; descending here would visit it twice.
        if (child.activeInHierarchy() && !child.get<Canvas>()) visitTree(child, visit);
    }
}
}  // namespace

void Canvas::forEachInDrawOrder(const std::function<void(SceneObject&)>& visit) const {
    if (object().activeInHierarchy()) visitTree(object(), visit);
}

}  // namespace platform
