/*
 * Press and release only flip a flag; the per-frame step does the moving, putting the element at
 * the last pointer position while the flag is set and then holding it to its horizontal track,
 * dragged or not.
 */
#include "vehicle/HorizontalDragHandle.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace vehicle {

void HorizontalDragHandle::reflect(platform::Reflection& r) {
    r.operation("PointerDown", this, &HorizontalDragHandle::PointerDown);
    r.operation("PointerUp", this, &HorizontalDragHandle::PointerUp);
    r.field("dragging", dragging);
}

void HorizontalDragHandle::PointerDown() { dragging = true; }
void HorizontalDragHandle::PointerUp() { dragging = false; }

void HorizontalDragHandle::frame() {
    auto* rect = object().get<platform::RectTransform>();
    if (!rect) return;
    platform::Transform& t = transform();
    if (dragging) {
        rect->setScreenPosition(scene().system<platform::EventSystem>().lastPointerPosition());
        // Flattens the depth but keeps the x and y just set, so it has to follow the screen
        // placement.
        t.setLocalPosition({t.localPosition().x, t.localPosition().y, 0});
    }
    // Only the horizontal position is the handle's to change.
    glm::vec2 local = rect->localPosition();
    local.y = 0;
    // A local x of 750 becomes 600.
    if (local.x >= kLimit) local.x = kLimit;
    else if (local.x <= -kLimit) local.x = -kLimit;
    if (local != rect->localPosition()) rect->setLocalPosition(local);
}

}  // namespace vehicle
