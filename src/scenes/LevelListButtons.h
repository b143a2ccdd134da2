#pragma once

namespace core {
class Garage;
}

namespace scenes {

// Fills the garage's two level-list panels: the list script on each panel (ParkingLevels,
// CheckpointLevels) and its 21 numbered buttons "Levels/Level<N>Button" bound to Level<N>Play,
// with a padlock "Levels/Padlock<N>" over each of levels 2..21 and a completion mark
// "Levels/Level<N>Button/Mark" on each, switched off.
void buildLevelListButtons(core::Garage& garage);

}  // namespace scenes
