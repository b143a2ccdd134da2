/*
 * Moves a panel with the pointer and keeps it inside an area. Waking binds the two drag handlers;
 * the begin handler records where the panel and pointer are, and each later drag places the panel
 * from that record and then clamps it. All the arithmetic is done in the area's space, and only
 * the final placement goes back to screen pixels.
 */
#include "garage/DragUI.h"

#include <algorithm>

#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace garage {

void DragUI::reflect(platform::Reflection& r) {
    r.field("dragObject", dragObject);
    r.field("dragArea", dragArea);
    r.field("originalPanelLocalPosition", originalPanelLocalPosition);
}

void DragUI::wake() {
    auto* bindings = object().get<platform::EventBindings>();
    if (!bindings) bindings = &object().add<platform::EventBindings>();
    // The bindings call a handler without arguments, so this wrapper fetches the event being
    // delivered and does nothing when there is none.
    auto deliver = [this](void (DragUI::*handler)(const platform::PointerEvent&)) {
        return [this, handler] {
            if (const auto* event = scene().system<platform::EventSystem>().currentEvent()) (this->*handler)(*event);
        };
    };
    bindings->bindHandler(platform::PointerEventType::DragBegin, *this, "DragUI.OnBeginDrag",
                          deliver(&DragUI::OnBeginDrag));
    bindings->bindHandler(platform::PointerEventType::Drag, *this, "DragUI.OnDrag", deliver(&DragUI::OnDrag));
}

platform::RectTransform* DragUI::panel() const {
    return dragObject ? dragObject.get() : object().get<platform::RectTransform>();
}

platform::RectTransform* DragUI::area() const {
    if (dragArea) return dragArea.get();
    platform::RectTransform* top = object().get<platform::RectTransform>();
    // Climbs until a parent has no rectangle; rectangles above such a gap are not considered.
    for (auto* o = object().parent(); o; o = o->parent()) {
        auto* rect = o->get<platform::RectTransform>();
        if (!rect) break;
        top = rect;
    }
    return top;
}

glm::vec2 DragUI::panelInArea() const {
    return area()->screenToLocal(panel()->screenPosition()).value_or(glm::vec2(0));
}

void DragUI::placePanel(glm::vec2 inArea) {
    // The area's own space is canvas units from its pivot; screen pixels scale it uniformly.
    const platform::RectTransform& a = *area();
    const auto local = a.localRect();
    const auto screen = a.screenRect();
    // An area with no width or height would divide by zero, so that axis falls back to a scale of
    // 1.
    const glm::vec2 scale{local.width > 0 ? screen.width / local.width : 1,
                          local.height > 0 ? screen.height / local.height : 1};
    panel()->setScreenPosition(a.screenPosition() + inArea * scale);
}

void DragUI::OnBeginDrag(const platform::PointerEvent& event) {
    if (!panel() || !area()) return;
    // OnDrag measures from these two values, so they must be set before the first drag event.
    originalPanelLocalPosition = glm::vec3(panelInArea(), 0);
    originalLocalPointerPosition = area()->screenToLocal(event.position).value_or(glm::vec2(0));
}

void DragUI::OnDrag(const platform::PointerEvent& event) {
    if (!panel() || !area()) return;
    // Working from the start of the drag keeps the grab point under the finger: a panel at 100
    // grabbed at 130 goes to 120 when the pointer reaches 150. A position that cannot be converted
    // leaves the panel where it is.
    if (const auto pointer = area()->screenToLocal(event.position))
        placePanel(glm::vec2(originalPanelLocalPosition) + (*pointer - originalLocalPointerPosition));
    clamp();
}

void DragUI::clamp() {
    const auto areaRect = area()->localRect();
    const auto panelRect = panel()->localRect();
    // The range the pivot may take: an area from -400 to 400 and a panel from -100 to 100 give
    // -300 to 300.
    const glm::vec2 lo = areaRect.min() - panelRect.min();
    const glm::vec2 hi = areaRect.max() - panelRect.max();
    const glm::vec2 at = panelInArea();
    // A panel larger than the area makes hi smaller than lo, which std::clamp does not allow;
    // raising hi to lo pins the panel's minimum edge to the area's.
    placePanel({std::clamp(at.x, lo.x, std::max(lo.x, hi.x)), std::clamp(at.y, lo.y, std::max(lo.y, hi.y))});
}

}  // namespace garage
