/*
 * Moves a pedestrian along its waypoints each frame through WaypointLaw.
 */
#include "traffic/HumanWaypoint.h"

#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "traffic/WaypointLaw.h"

namespace traffic {

void HumanWaypoint::reflect(platform::Reflection& r) {
    r.field("current", current);
    r.field("hizArtis", hizArtis);
    r.field("maxSpeed", maxSpeed);
    r.field("speed", speed);
    r.field("WPradius", WPradius);
    r.field("DonusHizi", DonusHizi);
}

void HumanWaypoint::frame() {
    const float dt = time().deltaTime();
    speed = WaypointLaw::speedUp(speed, maxSpeed, hizArtis, dt);
    // Uses the speed just updated; multiplying by dt gives this frame's distance, so 1.5 units per
    // second over 0.02 s is 0.03.
    WaypointLaw::follow(transform(), waypoints, current, WPradius, speed * dt, DonusHizi * dt);
}

}  // namespace traffic
