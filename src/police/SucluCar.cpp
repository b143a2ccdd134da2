#include "police/SucluCar.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Contact.h"
#include "platform/time/Time.h"
#include "traffic/WaypointLaw.h"

namespace police {
namespace {

void show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void SucluCar::reflect(platform::Reflection& r) {
    r.field("current", current);
    r.field("hizArtis", hizArtis);
    r.field("maxSpeed", maxSpeed);
    r.field("speed", speed);
    r.field("WPradius", WPradius);
    r.field("DonusHizi", DonusHizi);
    r.field("tekerYeni", tekerYeni);
    for (std::size_t i = 0; i < teker.size(); ++i) r.field("teker" + std::to_string(i + 1), teker[i]);
    r.field("maxKacOlsun", maxKacOlsun);
    r.field("hizArtisKacOlsun", hizArtisKacOlsun);
    r.field("arabaHP", arabaHP);
    r.field("arrow", arrow);
    r.field("smoke", smoke);
    r.field("cam1", cam1);
    r.field("cam2", cam2);
    r.field("canvasUI", canvasUI);
    r.field("busted", busted);
}

void SucluCar::frame() {
    const float dt = time().deltaTime();
    if (!tekerYeni)
        for (const auto& wheel : teker)
            if (wheel) wheel->transform().rotate({kWheelTurnRate * dt, 0, 0});
    speed = traffic::WaypointLaw::speedUp(speed, maxSpeed, hizArtis, dt);  // it never brakes
    traffic::WaypointLaw::follow(transform(), waypoints, current, WPradius, speed * dt, DonusHizi * dt);
}

// Every entry sets the same values, so a second one changes nothing.
void SucluCar::triggerEnter(const platform::Contact& contact) {
    if (contact.tag() != core::names::kTagPlayer) return;
    maxSpeed = maxKacOlsun;
    hizArtis = hizArtisKacOlsun;
}

void SucluCar::collisionEnter(const platform::Contact& contact) {
    if (contact.tag() != core::names::kTagPlayer) return;
    arabaHP -= 1;
    if (arabaHP == 0) run(bust());
}

// The bust: two seconds of game time in slow motion through this car's camera, then the car
// views and the interface come back. A pause holds the wait; the end sets the time scale to 1
// whatever it was.
platform::Sequence SucluCar::bust() {
    if (smoke) smoke->play();
    show(arrow, false);
    tekerYeni = true;
    show(cam1, false);
    show(cam2, true);
    show(canvasUI, false);
    show(busted, true);
    time().setTimeScale(kBustedTimeScale);
    co_await wait(kBustedSeconds);
    show(cam1, true);
    show(cam2, false);
    show(canvasUI, true);
    show(busted, false);
    time().setTimeScale(1);
}

}  // namespace police
