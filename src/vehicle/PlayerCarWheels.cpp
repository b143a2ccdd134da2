#include "vehicle/PlayerCarWheels.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "vehicle/PoliceCarLookup.h"

namespace vehicle {

namespace names = core::names;

void PlayerCarWheels::reflect(platform::Reflection& r) { r.field("controller", controller); }

void PlayerCarWheels::wake() {
    // The mission map's car wears what the player bought too.
    const std::string& running = scenes().runningName();
    if (!controller || (running != names::kWorldScene && running != names::kMissionScene)) return;
    // A value outside the catalogue fits the default rims rather than leaving the car without wheels.
    int set = prefs().readInt(core::keys::kWheels);
    if (set < 0 || set >= names::kWheelSetCount) set = 0;
    for (std::size_t corner = 0; corner < names::kWheelPositions.size(); ++corner) {
        // The unworn groups start switched off: the lookup below the car reaches them anyway.
        platform::SceneObject* model =
            findOnPoliceCar(scene(), 1, names::wheelPath(set, names::kWheelPositions[corner]));
        platform::carkit::CarWheel* wheel = controller->wheels[corner].get();
        if (!model || !wheel) continue;
        model->setActive(true);
        if (model->parent()) model->parent()->setActive(true);
        wheel->setModel(model);
    }
}

}  // namespace vehicle
