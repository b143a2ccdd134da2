#pragma once
#include "core/OptionKeys.h"
#include "frontend/OnOffToggle.h"

namespace frontend {

// The ghost switch of the options panel ("options.ghost"). A ghost already driving reads it every
// frame, so it shows or hides at once.
class GhostToggle final : public OnOffToggle {
public:
    GhostToggle() : OnOffToggle(core::options::kGhost, "Ghost car", "Hayalet araba") {}
    std::string_view className() const override { return "GhostToggle"; }
};

}  // namespace frontend
