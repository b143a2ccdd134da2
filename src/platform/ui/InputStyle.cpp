/*
 * Fades the touch controls out at a steady rate, stopping at zero, once keys have replaced the
 * pointer.
 */
#include "platform/ui/InputStyle.h"

#include <algorithm>

namespace platform {

void InputStyle::advance(float unscaledSeconds) {
    if (pointer_) return;
    shown_ = std::max(0.0f, shown_ - unscaledSeconds / kFadeSeconds);
}

}  // namespace platform
