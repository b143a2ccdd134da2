/*
 * frame() measures the car's speed and from it sets the screech volume and the smoke flag;
 * HandBrakeOn() and HandBrakeOff() then start and stop the effects. A pull therefore uses the flag
 * from the latest frame.
 */
#include "vehicle/Handbrake.h"

#include <glm/geometric.hpp>

#include "core/SceneNames.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {

namespace names = core::names;

void Handbrake::reflect(platform::Reflection& r) {
    r.operation("HandBrakeOn", this, &Handbrake::HandBrakeOn);
    r.operation("HandBrakeOff", this, &Handbrake::HandBrakeOff);
    r.field("hand", hand);
    r.field("Burnout", Burnout);
    r.field("BurnoutSound", BurnoutSound);
    r.field("Car", Car);
    r.field("currentSpeed", currentSpeed);
    r.field("ok", ok);
    r.field("smokeOk", smokeOk);
}

void Handbrake::frame() {
    // 10 m/s gives 36 km/h. Without a car the last speed stays.
    if (Car) currentSpeed = glm::length(platform::travelVelocity(*Car)) * 3.6f;
    // At 60 km/h the volume is 60 / 75 - 0.3 = 0.5.
    if (!ok && BurnoutSound) BurnoutSound->setVolume(screechVolume(currentSpeed));
    smokeOk = currentSpeed > kSmokeSpeed;
}

void Handbrake::HandBrakeOn() {
    if (hand) hand->play(names::kClipHandbrake);
    if (smokeOk && Burnout) Burnout->setActive(true);
    if (BurnoutSound) BurnoutSound->play();
}

void Handbrake::HandBrakeOff() {
    if (hand) hand->play(names::kClipHandbrakeTers);
    // Unconditional, since the speed may have fallen below the smoke limit since the pull.
    if (Burnout) Burnout->setActive(false);
    if (BurnoutSound) BurnoutSound->stop();
}

}  // namespace vehicle
