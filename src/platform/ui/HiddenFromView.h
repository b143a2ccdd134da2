#pragma once
#include "platform/scene/Component.h"

namespace platform {

// Leaves a UI element and everything below it out of the picture while enabled. Presentation
// only: the group keeps its activation, so its scripts, bindings and shortcuts go on as before
// (a run played again shows without its controls and still runs as it did).
class HiddenFromView final : public Component {};

}  // namespace platform
