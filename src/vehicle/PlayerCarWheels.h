#pragma once
#include "platform/carkit/CarController.h"
#include "platform/scene/Script.h"

namespace vehicle {

// On the player car, beside its controller: in the world scene, the wheel set bought in the
// garage ("Wheels" 0..13) becomes the four wheel models the controller turns.
class PlayerCarWheels final : public platform::Script {
public:
    std::string_view className() const override { return "PlayerCarWheels"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::carkit::CarController> controller;

protected:
    void wake() override;
};

}  // namespace vehicle
