/*
 * Two pointer operations set and clear one public flag, which other code can read at any time
 * between them.
 */
#include "vehicle/FixedButton.h"

#include "platform/reflect/Reflection.h"

namespace vehicle {

void FixedButton::reflect(platform::Reflection& r) {
    r.operation("PointerDown", this, &FixedButton::PointerDown);
    r.operation("PointerUp", this, &FixedButton::PointerUp);
    r.field("Pressed", Pressed);
}

void FixedButton::PointerDown() { Pressed = true; }
void FixedButton::PointerUp() { Pressed = false; }

}  // namespace vehicle
