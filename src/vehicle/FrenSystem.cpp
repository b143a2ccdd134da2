/*
 * Finds four lamp objects under the chosen car once at the start, then switches them in left and
 * right pairs on request. The brake pair and the reverse pair are independent, so both can be lit
 * together. No state is kept here beyond the references: being lit is simply the lamp object being
 * active.
 */
#include "vehicle/FrenSystem.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "vehicle/PoliceCarLookup.h"

namespace vehicle {

namespace names = core::names;

void FrenSystem::reflect(platform::Reflection& r) {
    r.operation("BrakeON", this, &FrenSystem::BrakeON);
    r.operation("BrakeOFF", this, &FrenSystem::BrakeOFF);
    r.operation("ReverseON", this, &FrenSystem::ReverseON);
    r.operation("ReverseOFF", this, &FrenSystem::ReverseOFF);
    r.field("solFren", solFren);
    r.field("sagFren", sagFren);
    r.field("solReverse", solReverse);
    r.field("sagReverse", sagReverse);
}

void FrenSystem::start() {
    const int whichCar = prefs().readInt(core::keys::kWhichCar);
    // Returning here keeps the lamps assigned in the scene; past this point all four references
    // are replaced.
    if (whichCar < 0 || whichCar >= names::kPoliceCarCount) return;
    const int n = names::policeCarNumber(whichCar);
    auto lamp = [&](std::string_view name) {
        return platform::Ref<platform::SceneObject>(findOnPoliceCar(scene(), n, names::lampPath(name)));
    };
    solFren = lamp(names::kLampSolFren);
    sagFren = lamp(names::kLampSagFren);
    solReverse = lamp(names::kLampReverseSol);
    sagReverse = lamp(names::kLampReverseSag);
}

// Does nothing for an empty reference, so a car lacking one lamp still switches the others.
void FrenSystem::light(const platform::Ref<platform::SceneObject>& lamp, bool on) {
    if (lamp) lamp->setActive(on);
}

void FrenSystem::BrakeON() {
    light(solFren, true);
    light(sagFren, true);
}

void FrenSystem::BrakeOFF() {
    light(solFren, false);
    light(sagFren, false);
}

void FrenSystem::ReverseON() {
    light(solReverse, true);
    light(sagReverse, true);
}

void FrenSystem::ReverseOFF() {
    light(solReverse, false);
    light(sagReverse, false);
}

}  // namespace vehicle
