/*
 * Turns a dashboard button press into a gear change; both buttons share engage and differ only in
 * the target gear. The car is looked up on each press, so one that becomes active later is still
 * found.
 */
#include "platform/carkit/DashboardButton.h"

#include <cmath>

#include "platform/carkit/CarController.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScriptsOf.h"
#include "platform/ui/Slider.h"

namespace platform::carkit {

void DashboardButton::reflect(Reflection& r) {
    r.operation("vitesD", this, &DashboardButton::vitesD);
    r.operation("vitesR", this, &DashboardButton::vitesR);
    r.field("gearDirection", gearDirection);
    r.field("gearSlider", gearSlider);
    r.field("car", car);
}

void DashboardButton::vitesD() { engage(0); }
void DashboardButton::vitesR() { engage(-1); }

CarController* DashboardButton::playerCar() const {
    return car ? car.get() : scene().system<ScriptsOf<CarController>>().firstActive();
}

void DashboardButton::engage(int targetGear) {
    // Read before the car check, so it updates even without a car. A lever at 0.3 gives ceil(0.6)
    // = 1.
    if (gearSlider) gearDirection = static_cast<int>(std::ceil(gearSlider->value() * 2));
    CarController* c = playerCar();
    if (!c) return;
    c->setGearMode(GearMode::SemiAutomatic);
    c->changeGear(targetGear);
    c->setNeutral(false);
}

}  // namespace platform::carkit
