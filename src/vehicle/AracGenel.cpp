/*
 * Turns button presses for the police equipment into sounds, light objects, dashboard arrows and
 * button tints. The sirens and the radio share one flag-and-sound toggle, and the two lamp groups
 * share a flag-and-object switch. The indicators and hazard lights work on common state instead:
 * the left tick source and both arrows serve either function, so each press clears the competing
 * functions as well as switching its own. start() must have bound the car's lights before a press
 * can reach them on the chosen car.
 */
#include "vehicle/AracGenel.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "vehicle/PoliceCarLookup.h"

namespace vehicle {

namespace names = core::names;
using platform::Image;
using platform::Ref;
using platform::SceneObject;
using platform::SoundSource;

// One side's parts, held as references into the AracGenel that built it, so writing off changes
// the member flag itself. It is built afresh for each press and must not outlive that object.
struct AracGenel::Indicator {
    bool& off;  // its buton*Press flag
    const Ref<SoundSource>& tick;
    const Ref<Image>& image;
    const Ref<SceneObject>& light;
    const Ref<SceneObject>& arrow;
};

void AracGenel::reflect(platform::Reflection& r) {
    r.operation("Siren1", this, &AracGenel::Siren1);
    r.operation("Siren2", this, &AracGenel::Siren2);
    r.operation("Buzzer1", this, &AracGenel::Buzzer1);
    r.operation("Buzzer2ON", this, &AracGenel::Buzzer2ON);
    r.operation("Buzzer2OFF", this, &AracGenel::Buzzer2OFF);
    r.operation("Radio", this, &AracGenel::Radio);
    r.operation("Lamp", this, &AracGenel::Lamp);
    r.operation("Lamp2", this, &AracGenel::Lamp2);
    r.operation("SinyalSolON", this, &AracGenel::SinyalSolON);
    r.operation("SinyalSagON", this, &AracGenel::SinyalSagON);
    r.operation("Dortluler", this, &AracGenel::Dortluler);
    r.field("LambaRed", lights.LambaRed);
    r.field("Lamba2", lights.Lamba2);
    r.field("SinyalSol", lights.SinyalSol);
    r.field("SinyalSag", lights.SinyalSag);
    r.field("DortlulerLight", lights.DortlulerLight);
    r.field("AracIciSinyalSol", arrows.AracIciSinyalSol);
    r.field("AracIciSinyalSag", arrows.AracIciSinyalSag);
    r.field("sinyalSes", sounds.sinyalSes);
    r.field("sinyalSes2", sounds.sinyalSes2);
    r.field("siren1Ses", sounds.siren1Ses);
    r.field("siren2Ses", sounds.siren2Ses);
    r.field("radioSes", sounds.radioSes);
    r.field("resim1", buttons.resim1);
    r.field("resim2", buttons.resim2);
    r.field("dortlulerResim", buttons.dortlulerResim);
    r.field("Siren1I", buttons.Siren1I);
    r.field("Siren2I", buttons.Siren2I);
    r.field("radioI", buttons.radioI);
    r.field("LampI", buttons.LampI);
    r.field("LampII", buttons.LampII);
    r.field("Buzzer2", buttons.Buzzer2);
    // These three flags are true while their function is off; the five after them are true while
    // it is on.
    r.field("buton1Press", buton1Press);
    r.field("buton2Press", buton2Press);
    r.field("dortluPress", dortluPress);
    r.field("siren", siren);
    r.field("lampOK", lampOK);
    r.field("siren2", siren2);
    r.field("siren3", siren3);
    r.field("radioTelsiz", radioTelsiz);
}

void AracGenel::start() {
    const int whichCar = prefs().readInt(core::keys::kWhichCar);
    // Leaves before any lookup, so an out-of-range choice never becomes a car number.
    if (whichCar < 0 || whichCar >= names::kPoliceCarCount) return;
    const int n = names::policeCarNumber(whichCar);
    auto light = [&](std::string_view name) {
        return Ref<SceneObject>(findOnPoliceCar(scene(), n, names::lampPath(name)));
    };
    // Only these three are looked up on the car; LambaRed and Lamba2 keep the references the scene
    // gave them.
    lights.SinyalSol = light(names::kLampSinyalSol);
    lights.SinyalSag = light(names::kLampSinyalSag);
    lights.DortlulerLight = light(names::kLampDortluler);
}

// The flag names run one ahead of the sirens: siren2 belongs to Siren1 and siren3 to Siren2, while
// plain siren is the flag of Lamp.
void AracGenel::Siren1() { toggle(siren2, sounds.siren1Ses, buttons.Siren1I); }
void AracGenel::Siren2() { toggle(siren3, sounds.siren2Ses, buttons.Siren2I); }
void AracGenel::Buzzer1() { Siren2(); }
// No flag is kept for this button, so its tint shows whichever of the two operations ran last.
void AracGenel::Buzzer2ON() { tint(buttons.Buzzer2, true); }
void AracGenel::Buzzer2OFF() { tint(buttons.Buzzer2, false); }
void AracGenel::Radio() { toggle(radioTelsiz, sounds.radioSes, buttons.radioI); }
void AracGenel::Lamp() { switchGroup(siren, lights.LambaRed, buttons.LampI); }
void AracGenel::Lamp2() { switchGroup(lampOK, lights.Lamba2, buttons.LampII); }

AracGenel::Indicator AracGenel::left() {
    return {buton1Press, sounds.sinyalSes, buttons.resim1, lights.SinyalSol, arrows.AracIciSinyalSol};
}
AracGenel::Indicator AracGenel::right() {
    return {buton2Press, sounds.sinyalSes2, buttons.resim2, lights.SinyalSag, arrows.AracIciSinyalSag};
}

void AracGenel::SinyalSolON() { indicatorPress(left(), right()); }
void AracGenel::SinyalSagON() { indicatorPress(right(), left()); }

// The order of the side effects is part of the rule: the hazard is cancelled first (its tick is
// the left indicator's sound), then the own side switches, then the other side is cancelled.
void AracGenel::indicatorPress(const Indicator& own, const Indicator& other) {
    // Runs even when the hazard is off, and hides both arrows and stops the left tick. Starting
    // the own side before this would therefore silence a left indicator and hide its arrow again.
    cancelHazard();
    // With the hazard on and the left button pressed, buton1Press is still true, so sinyalSes,
    // just stopped as the hazard's tick, is started again as the left one. A second press finds
    // false and takes the other branch, leaving everything off.
    if (own.off) {
        play(own.tick);
        own.off = false;
        tint(own.image, true);
        show(own.light, true);
        show(own.arrow, true);
    } else {
        stop(own.tick);
        own.off = true;
        tint(own.image, false);
        show(own.light, false);
        show(own.arrow, false);
    }
    // Switching straight from one side to the other lands here: with left on, a right press first
    // turns right on, then stops the left tick and clears its image, light and arrow.
    if (!other.off) {
        stop(other.tick);
        other.off = true;
        tint(other.image, false);
        show(other.light, false);
        show(own.arrow, true);
        show(other.arrow, false);
    }
}

void AracGenel::cancelHazard() {
    stop(sounds.sinyalSes);
    // True means off here, so the next press of the hazard button will switch it on.
    dortluPress = true;
    tint(buttons.dortlulerResim, false);
    show(lights.DortlulerLight, false);
    show(arrows.AracIciSinyalSol, false);
    show(arrows.AracIciSinyalSag, false);
}

void AracGenel::Dortluler() {
    // Both sides are cleared whatever their state. This has to come before the hazard's own sound,
    // because the left side's tick is the same source and would be stopped again.
    for (const Indicator& side : {left(), right()}) {
        stop(side.tick);
        side.off = true;
        tint(side.image, false);
        show(side.light, false);
    }
    show(arrows.AracIciSinyalSol, false);
    show(arrows.AracIciSinyalSag, false);
    // The flag is inverted, so its old value is the new state: true (off) gives on = true, and
    // dortluPress then becomes false.
    const bool on = dortluPress;
    if (on) play(sounds.sinyalSes);
    else stop(sounds.sinyalSes);
    dortluPress = !on;
    tint(buttons.dortlulerResim, on);
    show(lights.DortlulerLight, on);
    show(arrows.AracIciSinyalSol, on);
    show(arrows.AracIciSinyalSag, on);
}

// Here the flag is true while the function is on, the opposite of the indicator flags.
void AracGenel::toggle(bool& flag, const Ref<SoundSource>& sound, const Ref<Image>& image) {
    if (flag) {
        tint(image, false);
        flag = false;
        stop(sound);
    } else {
        tint(image, true);
        flag = true;
        play(sound);
    }
}

void AracGenel::switchGroup(bool& flag, const Ref<SceneObject>& group, const Ref<Image>& image) {
    // Tinted with the negated flag because the flip comes one line later; image, flag and group
    // all end in the same new state.
    tint(image, !flag);
    flag = !flag;
    show(group, flag);
}

// This and the three helpers below skip an empty reference, so a missing image, light or sound
// does not keep the caller from updating its flag and the remaining parts.
void AracGenel::tint(const Ref<Image>& image, bool engaged) {
    if (image) image->setColor(engaged ? kEngaged : kNotEngaged);
}

void AracGenel::show(const Ref<SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}

void AracGenel::play(const Ref<SoundSource>& s) {
    if (s) s->play();
}

void AracGenel::stop(const Ref<SoundSource>& s) {
    if (s) s->stop();
}

}  // namespace vehicle
