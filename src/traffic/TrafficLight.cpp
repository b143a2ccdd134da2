/*
 * Runs the light as one endless sequence: each pass shows both colours with yellow after each,
 * then starts another pass with the same first colour. Lamps switch in pairs, and a missing lamp
 * or zone is skipped.
 */
#include "traffic/TrafficLight.h"

#include "platform/reflect/Reflection.h"

namespace traffic {
namespace {

void light(const platform::Ref<platform::SceneObject>& lamp, bool on) {
    if (lamp) lamp->setActive(on);
}

}  // namespace

void TrafficLight::reflect(platform::Reflection& r) {
    r.field("red", red);
    r.field("red2", red2);
    r.field("yellow", yellow);
    r.field("yellow2", yellow2);
    r.field("green", green);
    r.field("green2", green2);
    r.field("TrafikDur", TrafikDur);
}

void TrafficLight::startCycle(Colour first) { run(cycle(first)); }

platform::Sequence TrafficLight::cycle(Colour first) {
    const Colour second = first == Colour::Red ? Colour::Green : Colour::Red;
    // Nothing is lit or moved before this wait, so the scene must already show `first` with the
    // zone in its matching place.
    co_await wait(10);
    lamps(first, false);
    yellowLamps(true);
    co_await wait(2);
    yellowLamps(false);
    lamps(second, true);
    // The zone moves only when yellow ends: starting on red, it stays in the lane until 12 s and
    // returns at 24 s.
    moveZone(second);
    co_await wait(10);
    lamps(second, false);
    yellowLamps(true);
    co_await wait(2);
    yellowLamps(false);
    lamps(first, true);
    moveZone(first);
    run(cycle(first));
}

void TrafficLight::lamps(Colour c, bool on) {
    light(c == Colour::Red ? red : green, on);
    light(c == Colour::Red ? red2 : green2, on);
}

void TrafficLight::yellowLamps(bool on) {
    light(yellow, on);
    light(yellow2, on);
}

void TrafficLight::moveZone(Colour shown) {
    if (!TrafikDur) return;
    platform::Transform& t = TrafikDur->transform();
    glm::vec3 p = t.localPosition();
    p.z = shown == Colour::Red ? kZoneIn : kZoneOut;
    t.setLocalPosition(p);
}

}  // namespace traffic
