/*
 * Switches a box between its wide and narrow layouts by comparing the canvas with the room the
 * wide one needs.
 */
#include "platform/ui/Reflow.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace platform {

void Reflow::wake() {
    wideSize_ = object().get<RectTransform>()->sizeDelta;
    if (ScrollView* view = page.get()) wideSmallest_ = view->smallestSize;
}

void Reflow::layOut() {
    const Canvas* canvas = object().get<RectTransform>()->canvas();
    if (!canvas) return;
    // With no room set, a box 600 wide and margins of 20 need 640 across, while the height need
    // only hold the margins.
    const glm::vec2 needs = (room == glm::vec2(0) ? glm::vec2(wideSize_.x, 0) : room) + 2 * canvas->margin();
    apply(canvas->size().x < needs.x || canvas->size().y < needs.y);
}

void Reflow::apply(bool narrow) {
    // The offsets below are added and taken away, so applying the same state twice would shift the
    // elements twice.
    if (narrow == narrow_) return;
    narrow_ = narrow;
    const float sign = narrow ? 1.0f : -1.0f;
    for (const Move& m : moves)
        if (RectTransform* rt = m.element.get()) rt->anchoredPosition += sign * m.by;
    object().get<RectTransform>()->sizeDelta = narrow ? narrowSize : wideSize_;
    if (ScrollView* view = page.get())
        view->smallestSize = narrow ? wideSmallest_ + narrowSize - wideSize_ : wideSmallest_;
}

}  // namespace platform
