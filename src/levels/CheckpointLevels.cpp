#include "levels/CheckpointLevels.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/scene/Scene.h"

namespace levels {

CheckpointLevels::CheckpointLevels()
    : list(core::keys::kCheckpointN, core::keys::kCheckpointPlayNew, LevelSeries::Checkpoint) {}

// Inside the activation, before the world scene manager's search that follows it.
void CheckpointLevels::wake() {
    if (scene().name() != core::names::kGarageScene) list.buildChosen(engine());
}

void CheckpointLevels::start() {
    if (scene().name() == core::names::kGarageScene) list.showProgress(engine());
}

}  // namespace levels
