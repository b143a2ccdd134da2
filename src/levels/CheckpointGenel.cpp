/*
 * Uses the saved count of finished races to switch on the matching level at scene start and to
 * choose the scene that follows a race.
 */
#include "levels/CheckpointGenel.h"

#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace levels {

void CheckpointGenel::reflect(platform::Reflection& r) {
    r.operation("NextLevel", this, &CheckpointGenel::NextLevel);
    r.field("Loading", Loading);
    // The number in the field name equals the race count that selects it.
    for (std::size_t i = 0; i < levels.size(); ++i) r.field("Level" + std::to_string(i), levels[i]);
}

void CheckpointGenel::start() {
    const int races = prefs().readInt(core::keys::kCheckpoint);
    platform::Log::write("Checkpoint: " + std::to_string(races));
    if (prefs().readInt(core::keys::kStartGO) != 2) return;
    if (races < 0 || races >= kRaceTrackLevelCount) return;
    if (auto& level = levels[static_cast<std::size_t>(races)]) level->setActive(true);
}

void CheckpointGenel::NextLevel() {
    if (Loading) Loading->setActive(true);
    time().setTimeScale(1);
    // The final checkpoint has already raised the counter: finishing level 20 turns 20 into 21 and
    // leads to the garage, finishing level 5 gives 6 and leads to the world.
    const bool seriesDone = prefs().readInt(core::keys::kCheckpoint) == kRaceTrackLevelCount;
    scenes().loadAsync(seriesDone ? core::names::kGarageScene : core::names::kWorldScene);
}

}  // namespace levels
