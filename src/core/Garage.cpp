/*
 * Runs the main menu as a set of named operations over the preferences store. The scene start and
 * each Next or Back go through refresh, which consumes the list-reopening flags left by the world
 * scene, grants the first coins and redraws the balance. Launching passes the chosen mode to the
 * world through the stored StartGO number, so that number has to be written before the load is
 * requested. Parking and checkpoint modes split this: one operation stores the number, and
 * BaslatOyunu does the loading.
 */
#include "core/Garage.h"

#include "core/CoinFormat.h"
#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace core {

namespace {
constexpr int kFirstStartCoins = 50000;
}

// The strings are the names that operations and fields are registered under, so changing one
// breaks lookups by the old name even though the C++ still compiles.
void Garage::reflect(platform::Reflection& r) {
    r.operation("StartFreeDrive", this, &Garage::StartFreeDrive);
    r.operation("StartRaceTrack", this, &Garage::StartRaceTrack);
    r.operation("StartParking", this, &Garage::StartParking);
    r.operation("StartStunt", this, &Garage::StartStunt);
    r.operation("StartCheckpoint", this, &Garage::StartCheckpoint);
    r.operation("BaslatOyunu", this, &Garage::BaslatOyunu);
    r.operation("APlay", this, &Garage::APlay);
    r.operation("GarageON", this, &Garage::GarageON);
    r.operation("MenuBack", this, &Garage::MenuBack);
    r.operation("Next", this, &Garage::Next);
    r.operation("Back", this, &Garage::Back);
    r.operation("ExitGame", this, &Garage::ExitGame);
    r.operation("MoreGames", this, &Garage::MoreGames);
    r.operation("RateGame", this, &Garage::RateGame);
    r.operation("ReklamAds", this, &Garage::ReklamAds);
    r.operation("Instagram", this, &Garage::Instagram);
    r.field("loading", loading);
    r.field("click", click);
    r.field("coinScore", coinScore);
    r.field("coinText", coinText);
    r.field("selectCar", selectCar);
    r.field("garageAnim", garageAnim);
    r.field("menuAnim", menuAnim);
    r.field("ParkingLevels", ParkingLevels);
    r.field("CheckpointLevels", CheckpointLevels);
    r.field("TurkceBildiri", TurkceBildiri);
}

void Garage::start() { refresh(); }

void Garage::refresh() {
    engine().system().requestResolution(2560, 1440, true);
    platform::PrefsStore& store = prefs();
    // Each flag is cleared as it is acted on, so a later refresh opens no list again.
    if (store.readInt(keys::kParkingActive) == 1) {
        if (ParkingLevels) ParkingLevels->setActive(true);
        store.writeInt(keys::kParkingActive, 0);
    }
    if (store.readInt(keys::kCheckpointActive) == 1) {
        if (CheckpointLevels) CheckpointLevels->setActive(true);
        store.writeInt(keys::kCheckpointActive, 0);
    }
    // The grant replaces the balance and runs only while the flag reads 0; if the flag were not
    // set, each refresh would put the coins back to 50000. It comes before the read below, so a
    // first start shows 50,000 at once.
    if (store.readInt(keys::kIlkDefaCoin) == 0) {
        store.writeInt(keys::kCoin, kFirstStartCoins);
        store.writeInt(keys::kIlkDefaCoin, 1);
    }
    coinScore = store.readInt(keys::kCoin);
    if (coinText) coinText->setText(formatCoins(coinScore));
}

void Garage::playClick() {
    if (click) click->play();
}

void Garage::loadWorld() { scenes().loadAsync(names::kWorldScene); }

void Garage::launch(int startGO) {
    playClick();
    prefs().writeInt(keys::kStartGO, startGO);
    if (loading) loading->setActive(true);
    loadWorld();
}

void Garage::StartFreeDrive() { launch(1); }
void Garage::StartRaceTrack() { launch(2); }
void Garage::StartStunt() { launch(4); }

void Garage::StartParking() {
    playClick();
    prefs().writeInt(keys::kStartGO, 3);
}

void Garage::StartCheckpoint() {
    playClick();
    prefs().writeInt(keys::kStartGO, 5);
}

void Garage::BaslatOyunu() {
    if (loading) loading->setActive(true);
    playClick();
    loadWorld();
}

void Garage::APlay() {
    platform::PrefsStore& store = prefs();
    // The stored count flips between 0 and 1: a stored 0 becomes 1 and may show the notice, while
    // a stored 1 becomes 2, wraps to 0 and shows nothing. The count advances even when Turkish is
    // not chosen.
    int count = store.readInt(keys::kTurkceBildiri) + 1;
    if (count >= 2) count = 0;
    store.writeInt(keys::kTurkceBildiri, count);
    if (count == 1 && keys::turkishChosen(store) && TurkceBildiri) TurkceBildiri->setActive(true);
}

void Garage::GarageON() {
    playClick();
    if (garageAnim) garageAnim->play();
}

void Garage::MenuBack() {
    playClick();
    if (menuAnim) menuAnim->play();
}

void Garage::Next() {
    playClick();
    ++selectCar;
    // Rerunning the scene-start routine rereads the balance, so coins changed in the store since
    // the last refresh appear now.
    refresh();
}

void Garage::Back() {
    playClick();
    --selectCar;
    refresh();
}

void Garage::ExitGame() {
    playClick();
    engine().system().quit();
}

void Garage::MoreGames() {
    playClick();
    links_.open(engine().system(), Link::MoreGames);
}

void Garage::RateGame() {
    playClick();
    links_.open(engine().system(), Link::Rate);
}

void Garage::ReklamAds() {
    playClick();
    links_.open(engine().system(), Link::Promotion);
}

void Garage::Instagram() {
    playClick();
    links_.open(engine().system(), Link::Social);
}

}  // namespace core
