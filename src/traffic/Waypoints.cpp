/*
 * Sensor callbacks raise or clear a braking request and a wheel stop, and the frame step turns
 * them into speed, movement along the route and wheel spin. The request reaches the speed rule
 * through a copy made at the end of the frame, so it acts one frame later. The operations change
 * the top speed and the wheel flag directly.
 */
#include "traffic/Waypoints.h"

#include <glm/gtc/quaternion.hpp>

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "traffic/StopTags.h"
#include "traffic/WaypointLaw.h"

namespace traffic {

void Waypoints::reflect(platform::Reflection& r) {
    r.operation("ArabayiDurdur", this, &Waypoints::ArabayiDurdur);
    r.operation("ArabaHareketEt", this, &Waypoints::ArabaHareketEt);
    r.operation("TekeriDurdur", this, &Waypoints::TekeriDurdur);
    r.operation("TekeriHareketEt", this, &Waypoints::TekeriHareketEt);
    r.field("hiz", hiz);
    r.field("current", current);
    r.field("hizArtis", hizArtis);
    r.field("maxSpeed", maxSpeed);
    r.field("speed", speed);
    r.field("WPradius", WPradius);
    r.field("DonusHizi", DonusHizi);
    r.field("tekerYeni", tekerYeni);
    r.field("hizEvet", hizEvet);
    r.field("horn", horn);
    r.field("sayi", sayi);
}

void Waypoints::ArabayiDurdur() {
    maxSpeed = 0;
    speed = 0;
}

void Waypoints::ArabaHareketEt() { maxSpeed = 8; }
// Touches only the wheel flag, not the braking request; later sensor events overwrite it.
void Waypoints::TekeriDurdur() { tekerYeni = true; }
void Waypoints::TekeriHareketEt() { tekerYeni = false; }

void Waypoints::activated() {
    hizEvet = false;
    tekerYeni = false;
}

void Waypoints::frame() {
    const float dt = time().deltaTime();
    if (hiz) {
        // From speed 10 this stops the car in 0.4 s; the clamp below keeps it from rolling
        // backwards.
        speed -= kBraking * dt;
        if (speed <= 0) speed = 0;
    } else {
        speed = WaypointLaw::speedUp(speed, maxSpeed, hizArtis, dt);
    }
    WaypointLaw::follow(transform(), waypoints, current, WPradius, speed * dt, DonusHizi * dt);
    spinWheels(dt);
    hiz = hizEvet;
}

void Waypoints::spinWheels(float dt) {
    // Wheels lock as soon as the flag is set, even while the car is still slowing down.
    if (tekerYeni || speed <= 0 || dt <= 0) return;
    // Arc length over radius gives radians: speed 7 for 0.02 s on a 0.35 wheel turns it by 0.4.
    const glm::quat turn = glm::angleAxis(speed * dt / tekerYaricap, glm::vec3(1, 0, 0));
    for (const auto& wheel : tekerler)
        if (wheel) wheel->transform().setLocalRotation(wheel->transform().localRotation() * turn);
}

void Waypoints::triggerEnter(const platform::Contact& c) {
    if (!isPlayerTag(c.tag())) return;
    hizEvet = true;
    tekerYeni = true;
    sayi = engine().random().range(0, 2);
    if (sayi == 0 && horn) horn->play();
}

void Waypoints::triggerStay(const platform::Contact& c) {
    if (!isStopTag(c.tag())) return;
    // Repeated while the contact lasts: when one of two causes leaves and clears the flags, the
    // other sets them again here.
    hizEvet = true;
    tekerYeni = true;
}

void Waypoints::triggerExit(const platform::Contact& c) {
    if (!isStopTag(c.tag())) return;
    hizEvet = false;
    tekerYeni = false;
}

}  // namespace traffic
