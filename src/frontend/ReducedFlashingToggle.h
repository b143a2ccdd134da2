#pragma once
#include "core/PrefsKeys.h"
#include "frontend/OnOffToggle.h"

namespace frontend {

// The reduced-flashing switch of a menu ("options.reducedFlashing"); the lights read it at their
// next change, so it applies at once.
class ReducedFlashingToggle final : public OnOffToggle {
public:
    ReducedFlashingToggle() : OnOffToggle(core::keys::kReducedFlashing, "Reduced flashing", "Az yanıp sönme") {}
    std::string_view className() const override { return "ReducedFlashingToggle"; }
};

}  // namespace frontend
