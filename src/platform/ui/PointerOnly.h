#pragma once
#include "platform/scene/Component.h"

namespace platform {

// Marks a group of controls worked by pointer or by keys of their own, never by the menu focus:
// the driving controls and the dashboard. While only such controls show, the arrows, Enter and
// the pad's buttons stay with the car.
class PointerOnly final : public Component {};

}  // namespace platform
