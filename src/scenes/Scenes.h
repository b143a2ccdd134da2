#pragma once

namespace platform {
class SceneManager;
}

namespace scenes {

// Registers every scene of the game. Registration order is the build order: "Garage" is
// build index 0, "OyunYedek" 1, then "Menu".
void registerAll(platform::SceneManager& scenes);
// Adds the built-in "Sandbox" after every game scene, so the game's build indices are the same
// with or without it. For tests and headless runs only: the window never offers it.
void registerSandbox(platform::SceneManager& scenes);

}  // namespace scenes
