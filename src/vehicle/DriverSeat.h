#pragma once
#include "platform/carkit/CarController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// Whether someone sits at the wheel. Bound beside the get-out and get-in buttons: an empty car
// takes no input (its control switch off), stands on its parking brake and shows no driver.
class DriverSeat final : public platform::Script {
public:
    std::string_view className() const override { return "DriverSeat"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::carkit::CarController> car;
    platform::Ref<platform::SceneObject> driver;  // the figure at the wheel; may be empty

    void Leave();  // control off, parking brake on, the driver gone
    // Control and driver back as they were on leaving (a crash keeps control off, the interior
    // view keeps the driver hidden), parking brake off.
    void Take();

private:
    bool controlOnLeaving_ = true;
    bool driverOnLeaving_ = true;
};

}  // namespace vehicle
