#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"

namespace platform {

class SceneObject;

// The pointer events a UI element can bind to.
enum class PointerEventType { Click, PressBegin, PressEnd, DragBegin, Drag };

// The pointer event being delivered, readable through EventSystem::currentEvent() while a binding
// runs (drag handlers need the position). Screen pixels, y down.
struct PointerEvent {
    PointerEventType type = PointerEventType::Click;
    int pointerId = 0;
    glm::vec2 position{0, 0};       // where the pointer is now
    glm::vec2 delta{0, 0};          // moved since the previous event of this pointer
    glm::vec2 pressPosition{0, 0};  // where the press began
    Ref<SceneObject> element;       // the element receiving the event
};

}  // namespace platform
