/*
 * Reads the speed of the body on its own object each frame and passes it to both needle gauges,
 * unless start() found the garage scene running.
 */
#include "vehicle/GostergeObje.h"

#include <glm/geometric.hpp>

#include "core/SceneNames.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/NeedleGauge.h"

namespace vehicle {

void GostergeObje::reflect(platform::Reflection& r) {
    r.field("rb", rb);
    r.field("sceneName", sceneName);
}

void GostergeObje::start() {
    sceneName = scenes().runningName();
    if (sceneName == core::names::kGarageScene) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Replaces any reference set through reflection.
    rb = object().get<platform::RigidBody>();
}

void GostergeObje::frame() {
    // Without a body the needles are driven with speed 0.
    const float speed = rb ? glm::length(platform::travelVelocity(*rb)) : 0.0f;
    // Both needles get the same speed; 50 m/s is a quarter of the first range but a twelfth of the
    // second.
    Gosterge::ShowSpeed(engine(), speed, 0, kFirstRange);
    Gosterge2::ShowSpeed(engine(), speed, 0, kSecondRange);
}

}  // namespace vehicle
