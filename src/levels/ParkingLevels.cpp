#include "levels/ParkingLevels.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/scene/Scene.h"

namespace levels {

ParkingLevels::ParkingLevels() : list(core::keys::kLevelN, core::keys::kLevelPlayNew, LevelSeries::Parking) {}

// Inside the activation, before the world scene manager's search that follows it.
void ParkingLevels::wake() {
    if (scene().name() != core::names::kGarageScene) list.buildChosen(engine());
}

void ParkingLevels::start() {
    if (scene().name() == core::names::kGarageScene) list.showProgress(engine());
}

}  // namespace levels
