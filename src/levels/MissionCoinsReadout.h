#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// Shows the mission coin total "Coins" in the mission menu; in any other scene it does nothing.
class MissionCoinsReadout final : public platform::Script {
public:
    std::string_view className() const override { return "Fps"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> coin;
    platform::Ref<platform::Text> coin2;

protected:
    void start() override;
};

}  // namespace levels
