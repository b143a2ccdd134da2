#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The ghost switch of the options panel: each press flips "options.ghost" between 1 and 0. A
// ghost already driving reads it every frame, so it shows or hides at once. Its caption shows the
// stored state in the language "dilSec" holds, kept current every frame.
class GhostToggle final : public platform::Script {
public:
    std::string_view className() const override { return "GhostToggle"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> caption;

    void Toggle();

protected:
    void frame() override;
};

}  // namespace frontend
