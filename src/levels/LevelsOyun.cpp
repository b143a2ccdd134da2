/*
 * Runs one mission per scene load. The start turns two stored counters into a mission number, then
 * switches on that mission's objects, fills its texts and places the player. A win advances the
 * counters and reloads the same scene, so the next start picks the next mission.
 */
#include "levels/LevelsOyun.h"

#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "garage/NumberedFields.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace levels {

namespace keys = core::keys;

void LevelsOyun::reflect(platform::Reflection& r) {
    r.operation("LevelBasarili", this, &LevelsOyun::LevelBasarili);
    r.operation("MainMenu", this, &LevelsOyun::MainMenu);
    r.field("player", player);
    r.field("levelBelirt", levelBelirt);
    r.field("coin", coin);
    r.field("killedEnemy", killedEnemy);
    r.field("loading", loading);
    garage::reflectNumbered(r, "Level", levels);
}

void LevelsOyun::start() {
    platform::PrefsStore& store = prefs();
    platform::Log::write(std::to_string(store.readInt(keys::kLevelsNew)));
    if (store.readInt(keys::kLevelsNew) == 0) store.writeInt(keys::kLevelsNew, 1);
    // Capped after the 0 to 1 step: a stored 25 becomes 21, the value that sends the player to the
    // menu instead of building.
    if (store.readInt(keys::kLevelsNew) > kMissionsDone) store.writeInt(keys::kLevelsNew, kMissionsDone);
    const int mission = chooseMission(store.readInt(keys::kLevelsNew), store.readInt(keys::kLevelSec));
    // This case has to come before `build`, whose table has no row 21.
    if (mission == kMissionsDone) {
        time().setTimeScale(1);
        showLoading();
        scenes().load(core::names::kMenuScene);
    } else if (mission != 0) {
        build(mission);
    }
}

void LevelsOyun::build(int mission) {
    // Missions count from 1 and rows from 0, so mission 20 reads index 19. Callers pass only
    // 1..20.
    const MissionRow& row = missionTable()[static_cast<std::size_t>(mission - 1)];
    if (auto& group = levels[static_cast<std::size_t>(mission - 1)]) group->setActive(true);
    if (coin) coin->setText(std::string(row.coinText));
    if (levelBelirt) levelBelirt->setText(std::string(row.name));
    if (killedEnemy) killedEnemy->setText(std::string(row.killText));
    // Only the place: the player keeps the heading the scene gave it.
    if (row.start && player) player->transform().setPosition(*row.start);
}

void LevelsOyun::LevelBasarili() {
    time().setTimeScale(1);
    platform::PrefsStore& store = prefs();
    // Both counters move together: with both at 3 they become 4, and the reload builds mission 4.
    // They are stored before the load because the new start reads them.
    store.writeInt(keys::kLevelsNew, store.readInt(keys::kLevelsNew) + 1);
    store.writeInt(keys::kLevelSec, store.readInt(keys::kLevelSec) + 1);
    store.writeInt(keys::kCoins, store.readInt(keys::kCoins) + kMissionReward);
    if (store.readInt(keys::kLevelsNew) == 1) store.writeInt(keys::kLevelsNew, 2);
    showLoading();
    scenes().load(scenes().buildIndexOf(scenes().runningName()));
}

void LevelsOyun::MainMenu() {
    // The pause menu leaves the scale at 0, so it goes back to 1 before leaving.
    time().setTimeScale(1);
    showLoading();
    scenes().load(core::names::kMenuScene);
}

void LevelsOyun::showLoading() {
    if (loading) loading->setActive(true);
}

}  // namespace levels
