#include "scenes/Scenes.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GarageScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/WorldScene.h"

namespace scenes {

void registerAll(platform::SceneManager& scenes) {
    // The game's scenes go here, in build order: "Garage" (0), "OyunYedek" (1), "Menu".

    scenes.add(std::string(core::names::kGarageScene), buildGarageScene);
    scenes.add(std::string(core::names::kWorldScene), buildWorldScene);
}

void registerSandbox(platform::SceneManager& scenes) { scenes.add(std::string(kSandboxScene), buildSandbox); }

}  // namespace scenes
