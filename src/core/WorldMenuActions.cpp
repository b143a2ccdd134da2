/*
 * Carries out the world menus' buttons: pausing and resuming, leaving for another scene, and the
 * rating and promotion links. Pausing stops time and silences the listener, and every way out
 * through leaveFor() undoes both before loading. The garage is told what to open through the
 * parking and checkpoint flags in the prefs, which are written before the load starts.
 */
#include "core/WorldMenuActions.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace core {
namespace {

void resumeWorld(platform::Engine& engine) {
    engine.time().setTimeScale(1);
    engine.setListenerVolume(1);
}

}  // namespace

void WorldMenuActions::pause(platform::Engine& engine) {
    engine.time().setTimeScale(0);
    engine.setListenerVolume(0);
    if (pauseEkran) pauseEkran->setActive(true);
}

void WorldMenuActions::resume(platform::Engine& engine) {
    resumeWorld(engine);
    if (pauseEkran) pauseEkran->setActive(false);
}

void WorldMenuActions::leaveFor(platform::Engine& engine, std::string_view sceneName) {
    // Shown first, since the load is asynchronous and the current scene stays up meanwhile.
    if (Loading) Loading->setActive(true);
    resumeWorld(engine);
    engine.scenes().loadAsync(sceneName);
}

void WorldMenuActions::retry(platform::Engine& engine) { leaveFor(engine, names::kWorldScene); }

void WorldMenuActions::toGarage(platform::Engine& engine) {
    // Both flags are cleared so that neither level list opens in the garage.
    engine.prefs().writeInt(keys::kParkingActive, 0);
    engine.prefs().writeInt(keys::kCheckpointActive, 0);
    leaveFor(engine, names::kGarageScene);
}

void WorldMenuActions::continueParking(platform::Engine& engine) {
    engine.prefs().writeInt(keys::kParkingActive, 1);
    leaveFor(engine, names::kGarageScene);
}

// Only the checkpoint flag: setting the parking one as well would open both lists in the garage.
void WorldMenuActions::continueCheckpoint(platform::Engine& engine) {
    engine.prefs().writeInt(keys::kCheckpointActive, 1);
    leaveFor(engine, names::kGarageScene);
}

void WorldMenuActions::rate(platform::Engine& engine) {
    // Closing comes first: it hands the car back to physics and plays the click, so none is played
    // here.
    closeRating();
    links_.open(engine.system(), Link::Rate);
}

void WorldMenuActions::closeRating() {
    if (car) car->setKinematic(false);
    if (click) click->play();
}

void WorldMenuActions::promote(platform::Engine& engine) {
    if (click) click->play();
    links_.open(engine.system(), Link::Promotion);
}

}  // namespace core
