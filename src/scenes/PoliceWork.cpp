/*
 * Assembles the police work in an order set by what each step needs: the language script comes
 * first because the pull-over controls and the suspect cars are both built with it, and the mode
 * script comes last because it takes the references buildSuspectCars returns.
 */
#include "scenes/PoliceWork.h"

#include "frontend/LanguagePolis.h"
#include "platform/scene/SceneObject.h"
#include "police/SuspectCarsMode.h"
#include "scenes/PullOverControls.h"
#include "scenes/SuspectCars.h"

namespace scenes {

void buildPoliceWork(platform::Scene& scene, platform::SceneObject& scripts, platform::SceneObject& panel,
                     platform::SceneObject& menus, platform::SceneObject& playerCar, platform::SceneObject& carViews,
                     platform::SceneObject& drivingInterface) {
    auto& language = scripts.add<frontend::LanguagePolis>();
    buildPullOverControls(scene, scripts, panel, menus, language);
    const SuspectCarsParts suspects = buildSuspectCars(scene, playerCar, carViews, drivingInterface, language);
    auto& mode = scripts.add<police::SuspectCarsMode>();
    mode.SucluCars = suspects.suspects;
    mode.Arrows = suspects.arrows;
}

}  // namespace scenes
