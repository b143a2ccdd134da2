/*
 * Leave() saves the driver's visibility and the car's control switch before changing them, and
 * Take() puts both back, so the two are called in pairs.
 */
#include "vehicle/DriverSeat.h"

#include "platform/reflect/Reflection.h"

namespace vehicle {

void DriverSeat::reflect(platform::Reflection& r) {
    r.operation("Leave", this, &DriverSeat::Leave);
    r.operation("Take", this, &DriverSeat::Take);
    r.field("car", car);
    r.field("driver", driver);
}

void DriverSeat::Leave() {
    if (driver) {
        driverOnLeaving_ = driver->activeSelf();
        driver->setActive(false);
    }
    // The driver is handled first, so a missing car does not stop the figure from being hidden.
    if (!car) return;
    controlOnLeaving_ = car->control();
    car->setControl(false);
    car->setParked(true);
}

void DriverSeat::Take() {
    if (driver) driver->setActive(driverOnLeaving_);
    if (!car) return;
    car->setControl(controlOnLeaving_);
    car->setParked(false);
}

}  // namespace vehicle
