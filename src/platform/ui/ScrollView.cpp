/*
 * Sizes an element to at least its smallest size and shifts it by a scroll offset within its
 * parent. range() calls place() to find the slack per axis, which bounds scrollBy() and tells
 * shownArea() which axes to clip. reveal() turns an element's rectangle into a distance for
 * scrollBy().
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include <glm/vector_relational.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

UiRect ScrollView::place(const UiRect& parent) const {
    const glm::vec2 size = glm::max(parent.size(), smallestSize);
    // With a parent 800 wide and a smallest width of 1000 there are 200 units to scroll, so a held
    // offset of 250 is placed as 200 while offset_ stays 250.
    const glm::vec2 shown = glm::clamp(offset_, glm::vec2(0), size - parent.size());
    return {parent.x - shown.x, parent.y - shown.y, size.x, size.y};
}

UiRect ScrollView::viewport() const {
    // The canvas is tested first, so an object with both components counts as the whole canvas,
    // from 0,0.
    for (const SceneObject* p = object().parent(); p; p = p->parent()) {
        if (const Canvas* c = p->get<Canvas>()) return {0, 0, c->size().x, c->size().y};
        if (const RectTransform* rt = p->get<RectTransform>()) return rt->canvasRect();
    }
    return {};
}

UiRect ScrollView::shownArea() const {
    constexpr float kFar = 1e30f;  // canvas units: past any screen
    const glm::bvec2 scrolls = glm::greaterThan(range(), glm::vec2(0));
    const UiRect view = viewport();
    // mix() with a bool vector selects per axis: the viewport where the element scrolls, else
    // -kFar to kFar.
    const glm::vec2 lo = glm::mix(glm::vec2(-kFar), view.min(), scrolls);
    const glm::vec2 size = glm::mix(glm::vec2(2 * kFar), view.size(), scrolls);
    const RectTransform* rt = object().get<RectTransform>();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    const float pixels = canvas ? canvas->scaleFactor() : 1;
    return {lo.x * pixels, lo.y * pixels, size.x * pixels, size.y * pixels};
}

glm::vec2 ScrollView::range() const {
    const UiRect view = viewport();
    return place(view).size() - view.size();
}

void ScrollView::scrollBy(glm::vec2 units) {
    // The offset held is the one shown: a screen grown since then must not leave slack to undo.
    const glm::vec2 furthest = range();
    // With 180 held and the range now 100, a move of -30 starts from 100 and gives 70; without the
    // inner clamp it would give 150, held to 100, and nothing would move.
    offset_ = glm::clamp(glm::clamp(offset_, glm::vec2(0), furthest) + units, glm::vec2(0), furthest);
}

void ScrollView::reveal(const SceneObject& element, float margin) {
    const RectTransform* rt = element.get<RectTransform>();
    if (!rt) return;
    const UiRect whole = rt->canvasRect();
    const UiRect r{whole.x - margin, whole.y - margin, whole.width + 2 * margin, whole.height + 2 * margin};
    const UiRect view = viewport();
    glm::vec2 by{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 0..100, an element at 150..180 has lo 150 and hi 80 and scrolls 80; one at
        // 50..250 scrolls only 50, which lines up its near edge.
        const float lo = r.min()[axis] - view.min()[axis];
        const float hi = r.max()[axis] - view.max()[axis];
        // Past the far edge: bring the far edge in, unless that would push the near edge out.
        if (hi > 0) by[axis] = std::min(hi, std::max(lo, 0.0f));
        if (lo < 0) by[axis] = lo;
    }
    scrollBy(by);
}

ScrollView* ScrollView::around(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (ScrollView* view = p->get<ScrollView>(); view && view->enabled()) return view;
    return nullptr;
}

}  // namespace platform
