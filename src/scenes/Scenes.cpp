/*
 * Pairs each scene's name with the function that builds it and hands both to the scene manager;
 * the builders are passed on here, not called.
 */
#include "scenes/Scenes.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GarageScene.h"
#include "scenes/MissionMenuScene.h"
#include "scenes/MissionScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/WorldScene.h"

namespace scenes {

void registerAll(platform::SceneManager& scenes) {
    // The game's scenes, in build order: "Garage" (0), "OyunYedek" (1), "Menu" (2), "Gorevler" (3).

    scenes.add(std::string(core::names::kGarageScene), buildGarageScene);
    scenes.add(std::string(core::names::kWorldScene), buildWorldScene);
    scenes.add(std::string(core::names::kMenuScene), buildMissionMenuScene);
    scenes.add(std::string(core::names::kMissionScene), buildMissionScene);
}

// Call this after registerAll: run first, it would take index 0 and push "Garage" to 1.
void registerSandbox(platform::SceneManager& scenes) { scenes.add(std::string(kSandboxScene), buildSandbox); }

}  // namespace scenes
