/*
 * Counts the pointers held on a button and zeroes the count when it stops being clickable, so a
 * release arriving while it is off changes nothing.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/EventBindings.h"

namespace platform {

void Button::setClickable(bool on) {
    clickable_ = on;
    if (!on) pressCount_ = 0;
}

EventBindings& Button::bindings() {
    if (EventBindings* b = object().get<EventBindings>()) return *b;
    return object().add<EventBindings>();
}

void Button::pointerDown() {
    if (clickable_) ++pressCount_;
}

void Button::pointerUp() {
    if (pressCount_ > 0) --pressCount_;
}

}  // namespace platform
