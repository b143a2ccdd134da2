#pragma once
#include "levels/MissionGoal.h"
#include "platform/scene/Script.h"

namespace levels {

// A patrol point: tells its mission when the player's car drives through it.
class MissionMarker final : public platform::Script {
public:
    std::string_view className() const override { return "MissionMarker"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<MissionGoal> goal;

protected:
    void triggerEnter(const platform::Contact& contact) override;
};

}  // namespace levels
