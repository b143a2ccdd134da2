#include "vehicle/KontrolSec1.h"

#include "core/PrefsKeys.h"
#include "platform/carkit/CarControls.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"

namespace vehicle {

namespace keys = core::keys;

void KontrolSec1::reflect(platform::Reflection& r) {
    r.operation("DireksiyonSec", this, &KontrolSec1::DireksiyonSec);
    r.operation("ArrowSec", this, &KontrolSec1::ArrowSec);
    r.operation("GyroSec", this, &KontrolSec1::GyroSec);
    r.field("obje1", obje1);
    r.field("siyahEkran", siyahEkran);
    r.field("click", click);
}

// At wake rather than start: the freeze is then in force before the first physics step.
void KontrolSec1::wake() { setWorldRunning(prefs().readInt(keys::kKontrollerFirst) == 1); }

void KontrolSec1::setWorldRunning(bool running) {
    time().setTimeScale(running ? 1 : 0);
    engine().setListenerVolume(running ? 1 : 0);
    if (obje1) obje1->setActive(!running);
    if (siyahEkran) siyahEkran->setActive(running);
}

// Only the fact that a scheme was picked is stored; the package keeps the scheme itself.
void KontrolSec1::choose(platform::carkit::MobileControlMode mode) {
    if (click) click->play();
    platform::carkit::CarControls::setMode(engine(), mode);
    prefs().writeInt(keys::kKontrollerFirst, 1);
    time().setTimeScale(1);
    engine().setListenerVolume(1);
    if (siyahEkran) siyahEkran->setActive(true);
    if (obje1) obje1->setActive(false);
}

void KontrolSec1::DireksiyonSec() { choose(platform::carkit::MobileControlMode::SteeringWheel); }
void KontrolSec1::ArrowSec() { choose(platform::carkit::MobileControlMode::TouchButtons); }
void KontrolSec1::GyroSec() { choose(platform::carkit::MobileControlMode::Tilt); }

}  // namespace vehicle
