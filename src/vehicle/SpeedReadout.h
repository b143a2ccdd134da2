#pragma once
#include "platform/physics/RigidBody.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace vehicle {

// The dashboard's digital speed: the car's speed in whole km/h, every frame.
class SpeedReadout final : public platform::Script {
public:
    std::string_view className() const override { return "SpeedReadout"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::RigidBody> car;
    platform::Ref<platform::Text> digits;

protected:
    void frame() override;
};

}  // namespace vehicle
