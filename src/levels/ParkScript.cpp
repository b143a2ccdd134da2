/*
 * Decides when the car is parked and pays for it. While something stays in the bay's trigger, it
 * checks the four corner sensors and the car's speed. Once both fit, it stops the clock, turns the
 * bay green, opens the finish menu and holds the car. Progress, gold and sound are each given
 * once.
 */
#include "levels/ParkScript.h"

#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/LevelList.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"

namespace levels {

void ParkScript::reflect(platform::Reflection& r) {
    r.operation("SelectYellow", this, &ParkScript::SelectYellow);
    r.field("sayi", sayi);
    r.field("Once", Once);
    r.field("Once2", Once2);
    r.field("mat", mat);
    r.field("Park1", Park1);
    r.field("Park2", Park2);
    r.field("Park3", Park3);
    r.field("Park4", Park4);
    r.field("finishSound", finishSound);
    r.field("script", script);
    r.field("FinishMenu", FinishMenu);
    r.field("carRig", carRig);
    r.field("levelScript", levelScript);
    r.field("levelText", levelText);
    r.field("runClock", runClock);
}

void ParkScript::SelectYellow() {
    if (mat) mat->setColor(core::names::kColorProperty, kYellow);
}

void ParkScript::start() {
    SelectYellow();
    // A tagged holder replaces the wired `levelScript`; without one the wired reference stays.
    if (platform::SceneObject* holder = scene().findWithTag(core::names::kTagLevelNew))
        levelScript = holder->get<ParkingLevelReward>();
}

bool ParkScript::allCornersTouched() const {
    for (const auto* corner : {&Park1, &Park2, &Park3, &Park4})
        if (!*corner || !(*corner)->ok) return false;
    return true;
}

void ParkScript::triggerStay(const platform::Contact&) {
    // Exactly `kStopKmh` counts as stopped. The contact itself is not examined, because the corner
    // sensors already filter for the player.
    if (!allCornersTouched() || !script || script->speed() > kStopKmh) return;
    if (runClock) runClock->finish();
    if (mat) mat->setColor(core::names::kColorProperty, kGreen);
    if (FinishMenu) FinishMenu->setActive(true);
    if (carRig) carRig->setKinematic(true);
    // The trigger can report again while the car stands here, so this flag keeps the gold from
    // being added twice.
    if (!Once) completeOnce();
    if (!Once2) {
        if (finishSound) finishSound->play();
        Once2 = true;
    }
}

void ParkScript::completeOnce() {
    if (platform::SceneObject* reward = scene().findWithTag(core::names::kTagLevelCoin))
        levelText = reward->get<platform::Text>();
    platform::PrefsStore& store = prefs();
    // A `sayi` outside 1..21 stores no completion flag, but the level counter and the gold still
    // go up.
    if (sayi >= 1 && sayi <= kLevelCount) store.writeInt(core::keys::keyFamily(core::keys::kLevelN, sayi), 1);
    store.writeInt(core::keys::kParkingActive, 1);
    store.writeInt(core::keys::kLevel, store.readInt(core::keys::kLevel) + 1);
    // Without a reward script the level pays 0 and the text shows "0".
    const int gold = levelScript ? levelScript->gold : 0;
    store.writeInt(core::keys::kCoin, store.readInt(core::keys::kCoin) + gold);
    if (levelText) levelText->setText(std::to_string(gold));
    Once = true;
}

// Only the colour goes back; `Once` and `Once2` stay set, so parking again pays nothing more.
void ParkScript::triggerExit(const platform::Contact&) { SelectYellow(); }

}  // namespace levels
