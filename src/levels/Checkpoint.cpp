/*
 * A gate entered by the player's car either passes the turn to the next gate or ends the run
 * through finish(). The finish adds to totals kept in the preferences, then switches the scene
 * over to its finish menu.
 */
#include "levels/Checkpoint.h"

#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/LevelList.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void Checkpoint::reflect(platform::Reflection& r) {
    r.field("sayi", sayi);
    r.field("final", final);
    r.field("kendi", kendi);
    r.field("kendi2", kendi2);
    r.field("ses", ses);
    r.field("VerilecekCoin", VerilecekCoin);
    r.field("coinText", coinText);
    r.field("FinishMenu", FinishMenu);
    r.field("car", car);
    r.field("crashScript", crashScript);
    r.field("runClock", runClock);
}

void Checkpoint::triggerEnter(const platform::Contact& contact) {
    if (contact.tag() != core::names::kTagPlayer) return;
    if (final) {
        finish();
        return;
    }
    if (kendi) kendi->setActive(false);
    if (kendi2) kendi2->setActive(true);
    if (ses) ses->play();
}

void Checkpoint::finish() {
    if (runClock) runClock->finish();
    platform::PrefsStore& store = prefs();
    store.writeInt(core::keys::kCheckpoint, store.readInt(core::keys::kCheckpoint) + 1);
    // The reward is added to the stored balance: 1200 coins and a VerilecekCoin of 500 leave 1700.
    store.writeInt(core::keys::kCoin, store.readInt(core::keys::kCoin) + VerilecekCoin);
    if (coinText) coinText->setText(std::to_string(VerilecekCoin));
    if (kendi) kendi->setActive(false);
    if (FinishMenu) FinishMenu->setActive(true);
    if (car) car->setControl(false);
    if (crashScript) crashScript->setEnabled(false);
    // The range test keeps the default sayi of 0 from writing a flag. LevelList::showProgress
    // looks for the value 1.
    if (sayi >= 1 && sayi <= kLevelCount) store.writeInt(core::keys::keyFamily(core::keys::kCheckpointN, sayi), 1);
}

}  // namespace levels
