/*
 * Checks the handle's x against both limits each frame and corrects it through clampTo(), which
 * leaves y alone. Within the limits nothing is written.
 */
#include "vehicle/DragLimit.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace vehicle {

void DragLimit::reflect(platform::Reflection& r) {
    r.field("limitx", limitx);
    r.field("limity", limity);
}

void DragLimit::frame() {
    auto* rect = object().get<platform::RectTransform>();
    if (!rect) return;
    if (rect->localPosition().x < static_cast<float>(limitx)) clampTo(limitx);
    // Read again: with limitx above limity the first clamp is undone by the second.
    if (rect->localPosition().x > static_cast<float>(limity)) clampTo(limity);
}

void DragLimit::clampTo(int x) {
    // Not checked for null here: frame() calls this only after finding the rect.
    auto* rect = object().get<platform::RectTransform>();
    rect->setLocalPosition({static_cast<float>(x), rect->localPosition().y});
    glm::vec3 p = transform().localPosition();
    // At 0.02 s a frame, a depth of 10 becomes 0.2.
    p.z *= time().deltaTime();
    transform().setLocalPosition(p);
}

}  // namespace vehicle
