#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

struct PlayerCarParts;

// The dashboard's two dials (Gosterge and Gosterge2, their faces marked where the needles stand
// for each speed) and the digital km/h readout between them, the speed measurement GostergeObje
// on the player car, and its engine sound CarSoundNew on "Engine", whose loudness follows the
// gas pedal on `controllerButtons`.
void buildInstrumentPanel(platform::SceneObject& dashboard, platform::SceneObject& controllerButtons,
                          const PlayerCarParts& player);

}  // namespace scenes
