#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

float Canvas::scaleFactor() const {
    const System& sys = Engine::current().system();
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || sys.screenWidth() <= 0 || sys.screenHeight() <= 0) return 1;
    if (scaleMode == ScaleMode::FitWithin) {
        const glm::vec2 needed = referenceSize + 2 * std::max(safeMargin, 0.0f);
        return std::min(sys.screenWidth() / needed.x, sys.screenHeight() / needed.y);
    }
    // Blending the logarithms makes a match of 0.5 treat a twice-as-wide screen and a
    // twice-as-tall one alike.
    const float byWidth = std::log2(sys.screenWidth() / referenceSize.x);
    const float byHeight = std::log2(sys.screenHeight() / referenceSize.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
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
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
void visitTree(SceneObject& o, const std::function<void(SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        SceneObject& child = *o.children()[i];
        if (child.activeInHierarchy() && !child.get<Canvas>()) visitTree(child, visit);
    }
}
}  // namespace

void Canvas::forEachInDrawOrder(const std::function<void(SceneObject&)>& visit) const {
    if (object().activeInHierarchy()) visitTree(object(), visit);
}

}  // namespace platform
