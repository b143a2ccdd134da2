#include "platform/carkit/DesktopControls.h"

#include "platform/carkit/CarControls.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarPedal.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventBindings.h"

namespace platform::carkit {
namespace {

CarController* firstActiveCar(const Scene& scene) {
    for (Script* s : scene.scripts())
        if (auto* c = dynamic_cast<CarController*>(s); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

CarControls* DesktopControls::controls(Scene& scene) {
    if (CarControls* c = controls_.get(); c && c->isActiveAndEnabled() && &c->scene() == &scene) return c;
    controls_ = nullptr;
    for (Script* s : scene.scripts())
        if (auto* c = dynamic_cast<CarControls*>(s); c && c->isActiveAndEnabled()) {
            controls_ = Ref<CarControls>(c);
            return c;
        }
    return nullptr;
}

void DesktopControls::update(Scene& scene, const CarInput& asked) {
    CarControls* panel = controls(scene);
    CarController* car = panel ? panel->drivenCar() : firstActiveCar(scene);
    // A pedal goes through its on-screen control when there is one, else straight to the car.
    const auto pedal = [&](CarPedal* control, float CarInput::*field) {
        const float before = last_.*field, now = asked.*field;
        if (before == now) return;
        if (!control) {
            if (car) car->input.*field = now;
        } else if (before == 0) {
            control->press(now);
        } else if (now == 0) {
            control->release();
        } else {
            control->setAmount(now);
        }
    };
    pedal(panel ? panel->gasPedal.get() : nullptr, &CarInput::throttle);
    pedal(panel ? panel->brakePedal.get() : nullptr, &CarInput::brake);
    pedal(panel ? panel->handbrakeButton.get() : nullptr, &CarInput::handbrake);
    if (asked.steer != last_.steer && car) car->input.steer = asked.steer;
    last_ = asked;
}

void DesktopControls::click(Scene& scene, bool reverse) {
    CarControls* panel = controls(scene);
    if (!panel) return;
    SceneObject* button = (reverse ? panel->reverseButton : panel->driveButton).get();
    if (!button) return;
    if (EventBindings* b = button->get<EventBindings>()) b->run(PointerEventType::Click);
}

void DesktopControls::pressDrive(Scene& scene) { click(scene, false); }
void DesktopControls::pressReverse(Scene& scene) { click(scene, true); }

void DesktopControls::tilt(Scene& scene, float value) {
    if (CarControls* panel = controls(scene)) panel->setTilt(value);
}

}  // namespace platform::carkit
