/*
 * Turns button presses into sounds, lights and image tints, with one flag per function remembering
 * its state between presses. Sirens, radio and lamp groups are independent toggles, so they may
 * run together. The indicators and the hazard lights share a tick sound and the dashboard arrows,
 * so each press clears the competing functions before it sets its own. The light objects are
 * looked up once at start, from the stored car choice.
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

// Holds references, not copies: a press writes through to the flag members and sees the light
// objects that start() assigned. It is built anew for each press and must not outlive the script.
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
    r.field("LambaRed", LambaRed);
    r.field("Lamba2", Lamba2);
    r.field("SinyalSol", SinyalSol);
    r.field("SinyalSag", SinyalSag);
    r.field("DortlulerLight", DortlulerLight);
    r.field("AracIciSinyalSol", AracIciSinyalSol);
    r.field("AracIciSinyalSag", AracIciSinyalSag);
    r.field("sinyalSes", sinyalSes);
    r.field("sinyalSes2", sinyalSes2);
    r.field("siren1Ses", siren1Ses);
    r.field("siren2Ses", siren2Ses);
    r.field("radioSes", radioSes);
    r.field("resim1", resim1);
    r.field("resim2", resim2);
    r.field("dortlulerResim", dortlulerResim);
    r.field("Siren1I", Siren1I);
    r.field("Siren2I", Siren2I);
    r.field("radioI", radioI);
    r.field("LampI", LampI);
    r.field("LampII", LampII);
    r.field("Buzzer2", Buzzer2);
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
    // Checked before the index is turned into a car number, so no lookup is made for an unknown
    // car.
    if (whichCar < 0 || whichCar >= names::kPoliceCarCount) return;
    const int n = names::policeCarNumber(whichCar);
    auto light = [&](std::string_view name) { return Ref<SceneObject>(findOnPoliceCar(scene(), n, names::lampPath(name))); };
    SinyalSol = light(names::kLampSinyalSol);
    SinyalSag = light(names::kLampSinyalSag);
    DortlulerLight = light(names::kLampDortluler);
}

// The flags are numbered one above their operations: siren2 belongs to Siren1 and siren3 to
// Siren2, while plain siren belongs to Lamp.
void AracGenel::Siren1() { toggle(siren2, siren1Ses, Siren1I); }
void AracGenel::Siren2() { toggle(siren3, siren2Ses, Siren2I); }
// Shares state with Siren2, so pressing one and then the other switches the sound on and off
// again.
void AracGenel::Buzzer1() { Siren2(); }
// This pair only tints the image; it keeps no flag and starts no sound.
void AracGenel::Buzzer2ON() { tint(Buzzer2, true); }
void AracGenel::Buzzer2OFF() { tint(Buzzer2, false); }
void AracGenel::Radio() { toggle(radioTelsiz, radioSes, radioI); }
void AracGenel::Lamp() { switchGroup(siren, LambaRed, LampI); }
void AracGenel::Lamp2() { switchGroup(lampOK, Lamba2, LampII); }

AracGenel::Indicator AracGenel::left() { return {buton1Press, sinyalSes, resim1, SinyalSol, AracIciSinyalSol}; }
AracGenel::Indicator AracGenel::right() { return {buton2Press, sinyalSes2, resim2, SinyalSag, AracIciSinyalSag}; }

void AracGenel::SinyalSolON() { indicatorPress(left(), right()); }
void AracGenel::SinyalSagON() { indicatorPress(right(), left()); }

// The order of the side effects is part of the rule: the hazard is cancelled first (its tick is
// the left indicator's sound), then the own side switches, then the other side is cancelled.
void AracGenel::indicatorPress(const Indicator& own, const Indicator& other) {
    // This also clears both dashboard arrows, so the own arrow has to be set after it.
    cancelHazard();
    // The flag is inverted: true means this side is off and the press switches it on. Pressing
    // left twice from rest takes buton1Press from true to false and back to true.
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
    // Skipped when the other side is already off. Pressing right while left is on ends with left's
    // flag true, its light and arrow off, and only right showing.
    if (!other.off) {
        stop(other.tick);
        other.off = true;
        tint(other.image, false);
        show(other.light, false);
        show(own.arrow, true);
        show(other.arrow, false);
    }
}

// Runs on every indicator press, whether or not the hazard was on. It therefore also silences a
// running left indicator, and callers must restore whatever sound and arrow they want afterwards.
void AracGenel::cancelHazard() {
    stop(sinyalSes);
    dortluPress = true;
    tint(dortlulerResim, false);
    show(DortlulerLight, false);
    show(AracIciSinyalSol, false);
    show(AracIciSinyalSag, false);
}

void AracGenel::Dortluler() {
    // Both sides are cleared before the hazard is switched, because the left tick is also the
    // hazard's: stopping it later would silence the hazard just started.
    for (const Indicator& side : {left(), right()}) {
        stop(side.tick);
        side.off = true;
        tint(side.image, false);
        show(side.light, false);
    }
    show(AracIciSinyalSol, false);
    show(AracIciSinyalSag, false);
    // The flag is true while the hazard is off, so its old value is the new state. The first press
    // reads true, plays the tick and stores false; the second reads false and stops it.
    const bool on = dortluPress;
    if (on) play(sinyalSes);
    else stop(sinyalSes);
    dortluPress = !on;
    tint(dortlulerResim, on);
    show(DortlulerLight, on);
    show(AracIciSinyalSol, on);
    show(AracIciSinyalSag, on);
}

// Here the flag is true while the function is engaged, the opposite sense of the indicator and
// hazard flags.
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
    // The tint comes before the flip and so uses the negated flag; the group below uses the
    // flipped one. Both see the same new state.
    tint(image, !flag);
    flag = !flag;
    show(group, flag);
}

// This and the helpers below skip an unset reference, so a missing image, light or sound loses
// only its own effect while the flags still change.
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
