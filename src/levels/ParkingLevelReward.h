#pragma once
#include "platform/scene/Script.h"

namespace levels {

// Holds the running parking level's coin reward, on the level's object tagged "LevelNew".
class ParkingLevelReward final : public platform::Script {
public:
    std::string_view className() const override { return "LevelNew"; }
    void reflect(platform::Reflection& r) override;

    int gold = 0;
};

}  // namespace levels
