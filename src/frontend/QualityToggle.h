#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The options panel's quality button: each press stores the next preset (low, medium, high, low
// again) under "options.quality", which the window's renderer takes in the same frame. Until the
// window has measured its first frames the caption shows the preset in force meanwhile.
class QualityToggle final : public platform::Script {
public:
    std::string_view className() const override { return "QualityToggle"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> caption;

    void Cycle();

protected:
    void frame() override;
};

}  // namespace frontend
