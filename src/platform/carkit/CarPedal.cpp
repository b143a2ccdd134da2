/*
 * Turns a press on an on-screen control into a held flag and an amount, and reports changes to the
 * nearest CarControls above it. The public press and release only run the element's bindings; the
 * handlers bound on waking change the state, so a finger and a key take the same path.
 */
#include "platform/carkit/CarPedal.h"

#include "platform/carkit/CarControls.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventBindings.h"

namespace platform::carkit {
namespace {

EventBindings& bindingsOf(SceneObject& o) {
    EventBindings* b = o.get<EventBindings>();
    return b ? *b : o.add<EventBindings>();
}

}  // namespace

void CarPedal::wake() {
    EventBindings& b = bindingsOf(object());
    b.bindHandler(PointerEventType::PressBegin, *this, "CarPedal.press", [this] { pressed(); });
    b.bindHandler(PointerEventType::PressEnd, *this, "CarPedal.release", [this] { released(); });
}

void CarPedal::deactivated() {
    // A control that disappears under the finger lets go, lamps and all.
    release();
}

void CarPedal::press(float amount) {
    if (held_) return;
    // Waits here for pressed(), which takes it and puts back 1, so the next finger press counts as
    // full.
    nextAmount_ = amount;
    bindingsOf(object()).run(PointerEventType::PressBegin);
}

void CarPedal::release() {
    if (held_) bindingsOf(object()).run(PointerEventType::PressEnd);
}

void CarPedal::setAmount(float amount) {
    amount_ = amount;
    if (CarControls* c = controls(); c && held_) c->pedalChanged(*this);
}

void CarPedal::pressed() {
    held_ = true;
    amount_ = nextAmount_;
    nextAmount_ = 1;
    if (CarControls* c = controls()) c->pedalChanged(*this);
}

void CarPedal::released() {
    held_ = false;
    if (CarControls* c = controls()) c->pedalChanged(*this);
}

// The search begins at the pedal's own object and climbs to the root.
CarControls* CarPedal::controls() const {
    for (SceneObject* o = &object(); o; o = o->parent())
        if (auto* c = o->get<CarControls>()) return c;
    return nullptr;
}

}  // namespace platform::carkit
