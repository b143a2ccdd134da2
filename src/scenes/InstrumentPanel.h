#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

struct PlayerCarParts;

// The instrument cluster in the bottom left corner: the two dials (Gosterge and Gosterge2, their
// faces marked where the needles stand for each speed) and the digital km/h readout in the speed
// dial, the speed measurement GostergeObje
// on the player car, and its engine sound EngineSound on "Engine", whose loudness follows the
// gas pedal on `controllerButtons`.
void buildInstrumentPanel(platform::SceneObject& dashboard, platform::SceneObject& controllerButtons,
                          const PlayerCarParts& player);

}  // namespace scenes
