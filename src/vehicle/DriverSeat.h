#pragma once
#include "platform/carkit/CarController.h"
#include "platform/scene/Script.h"

namespace vehicle {

// Whether someone sits at the wheel. Bound beside the get-out and get-in buttons: an empty car
// takes no input (its control switch off) and stands on its parking brake.
class DriverSeat final : public platform::Script {
public:
    std::string_view className() const override { return "DriverSeat"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::carkit::CarController> car;

    void Leave();  // control off, parking brake on
    void Take();   // control back as it was on leaving (a crash keeps it off), parking brake off

private:
    bool controlOnLeaving_ = true;
};

}  // namespace vehicle
