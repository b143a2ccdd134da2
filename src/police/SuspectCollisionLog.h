#pragma once
#include "platform/scene/Script.h"

namespace police {

// Diagnostics beside a suspect car: writes "a" to the debug log at each collision it begins.
class SuspectCollisionLog final : public platform::Script {
public:
    std::string_view className() const override { return "SucluCar2"; }

protected:
    void collisionEnter(const platform::Contact& contact) override;
};

}  // namespace police
