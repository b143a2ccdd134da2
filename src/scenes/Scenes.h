#pragma once

namespace platform {
class SceneManager;
}

namespace scenes {

// Registers every scene of the game. Registration order is the build order: "Garage" is
// build index 0, "OyunYedek" 1, then "Menu"; the built-in "Sandbox" comes after the game's own.
void registerAll(platform::SceneManager& scenes);

}  // namespace scenes
