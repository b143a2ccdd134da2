#pragma once
#include "platform/scene/Component.h"

namespace platform {

// Marks a group of on-screen controls that stand in for keys and pads (a steering wheel, pedals,
// joysticks): drawn only while the player works the game by pointer or touch (see InputStyle).
// Presentation only: the group keeps its activation, and its controls keep taking pointer
// presses while faded, so a press on one shows them again and acts on what it pressed.
class TouchOnly final : public Component {};

}  // namespace platform
