/*
 * Stops and restarts the mission's time and sound, together with the pause screen.
 */
#include "levels/MissionPause.h"

#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"

namespace levels {

void MissionPause::reflect(platform::Reflection& r) {
    r.operation("Pause", this, &MissionPause::Pause);
    r.operation("Devam", this, &MissionPause::Devam);
    r.field("pauseEkran", pauseEkran);
}

void MissionPause::Pause() {
    time().setTimeScale(0);
    engine().setListenerVolume(0);
    if (pauseEkran) pauseEkran->setActive(true);
}

void MissionPause::Devam() {
    // Scale and volume return to a fixed 1, not to values saved by `Pause`, so calling either
    // method twice changes nothing more.
    time().setTimeScale(1);
    engine().setListenerVolume(1);
    if (pauseEkran) pauseEkran->setActive(false);
}

}  // namespace levels
