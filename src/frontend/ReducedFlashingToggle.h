#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The reduced-flashing switch of a menu: each press flips "options.reducedFlashing" between 0 and
// 1, and the lights read it at their next change, so it applies at once. Its caption shows the
// stored state in the language "dilSec" holds, kept current every frame so a language change
// reaches it too.
class ReducedFlashingToggle final : public platform::Script {
public:
    std::string_view className() const override { return "ReducedFlashingToggle"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> caption;

    void Toggle();

protected:
    void frame() override;
};

}  // namespace frontend
