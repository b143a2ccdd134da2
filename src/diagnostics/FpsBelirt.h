#pragma once
#include "platform/scene/Script.h"

namespace diagnostics {

// Fixes the target frame rate at 60 as soon as its object is loaded, before any start.
class FpsBelirt final : public platform::Script {
public:
    std::string_view className() const override { return "FpsBelirt"; }

protected:
    void wake() override;
};

}  // namespace diagnostics
