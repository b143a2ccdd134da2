/*
 * The pointer operations only switch a flag; frame() does the moving. While the flag is set the
 * handle jumps to the last pointer position, and its local position is then corrected whether or
 * not it is held.
 */
#include "vehicle/DragNew.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace vehicle {

void DragNew::reflect(platform::Reflection& r) {
    r.operation("PointerDown", this, &DragNew::PointerDown);
    r.operation("PointerUp", this, &DragNew::PointerUp);
    r.field("dragging", dragging);
}

void DragNew::PointerDown() { dragging = true; }
void DragNew::PointerUp() { dragging = false; }

void DragNew::frame() {
    auto* rect = object().get<platform::RectTransform>();
    if (!rect) return;
    platform::Transform& t = transform();
    if (dragging) {
        // This also moves the handle vertically, which setting y to 0 below undoes in the same
        // frame. A local x of 750 ends at 600.
        rect->setScreenPosition(scene().system<platform::EventSystem>().lastPointerPosition());
        t.setLocalPosition({t.localPosition().x, t.localPosition().y, 0});
    }
    // Only the horizontal position is the handle's to change.
    glm::vec2 local = rect->localPosition();
    local.y = 0;
    if (local.x >= kLimit) local.x = kLimit;
    else if (local.x <= -kLimit) local.x = -kLimit;
    if (local != rect->localPosition()) rect->setLocalPosition(local);
}

}  // namespace vehicle
