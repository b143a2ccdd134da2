#pragma once
#include "platform/scene/Script.h"

namespace garage {

// Carried by the garage car; it has no steps.
class ZarvoSuspans final : public platform::Script {
public:
    std::string_view className() const override { return "ZarvoSuspans"; }
};

}  // namespace garage
