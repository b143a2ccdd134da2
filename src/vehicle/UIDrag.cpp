/*
 * Keeps the distance between an element and the pointer, taken when a drag begins, and adds it
 * back to the pointer on each movement. BeginDrag must come before OnDrag, since the offsets stay
 * as the previous drag left them.
 */
#include "vehicle/UIDrag.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace vehicle {
namespace {
// The pointer of the event being delivered; outside an event, the last known pointer.
glm::vec2 pointerNow(platform::Scene& scene) {
    auto& events = scene.system<platform::EventSystem>();
    if (const platform::PointerEvent* e = events.currentEvent()) return e->position;
    return events.lastPointerPosition();
}
}  // namespace

void UIDrag::reflect(platform::Reflection& r) {
    r.operation("BeginDrag", this, &UIDrag::BeginDrag);
    r.operation("OnDrag", this, &UIDrag::OnDrag);
    r.field("offsetX", offsetX);
    r.field("offsetY", offsetY);
}

void UIDrag::BeginDrag() {
    auto* rect = object().get<platform::RectTransform>();
    if (!rect) return;
    const glm::vec2 pointer = pointerNow(scene());
    // With the element at x 300 and the pointer at 320 the offset is -20; a pointer moved to 400
    // then puts the element at 380.
    offsetX = rect->screenPosition().x - pointer.x;
    offsetY = rect->screenPosition().y - pointer.y;
}

void UIDrag::OnDrag() {
    auto* rect = object().get<platform::RectTransform>();
    if (!rect) return;
    const glm::vec2 pointer = pointerNow(scene());
    rect->setScreenPosition({offsetX + pointer.x, offsetY + pointer.y});
    // Read back after the move, so x and y keep the new place and only the depth changes.
    const glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, 0});
}

}  // namespace vehicle
