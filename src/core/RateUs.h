#pragma once
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace core {

// On the player car: the first collision of every cycle of 25 (counted under "RateUs", across
// scenes and runs) freezes the car and opens the rating prompt, unless it was with the walking
// player.
class RateUs final : public platform::Script {
public:
    std::string_view className() const override { return "RateUs"; }
    void reflect(platform::Reflection& r) override;

    static constexpr int kCycle = 25;

    platform::Ref<platform::RigidBody> car;     // frozen (kinematic) while the prompt is open
    platform::Ref<platform::SceneObject> rate;  // the rating prompt panel

protected:
    void collisionEnter(const platform::Contact& contact) override;
};

}  // namespace core
