/*
 * Works out the local rotation of a mirror's camera from where the player's camera stands, on
 * demand and without keeping any state between calls.
 */
#include "vehicle/Mirror.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/reflect/Reflection.h"
#include "platform/scene/Transform.h"

namespace vehicle {

void Mirror::reflect(platform::Reflection& r) {
    r.operation("CalculateRotation", this, &Mirror::CalculateRotation);
    r.field("MirrorCam", MirrorCam);
    r.field("Playercam", Playercam);
}

void Mirror::CalculateRotation() {
    if (!MirrorCam || !Playercam) return;
    const glm::vec3 to = Playercam->transform().position() - transform().position();
    // A direction of almost no length gives no heading to look along, so the mirror's camera keeps
    // its last rotation.
    if (glm::length(to) < 1e-5f) return;
    const glm::quat look = platform::Transform::lookRotation(to);
    const glm::vec3 e = transform().eulerAngles() - platform::Transform::eulerFromQuat(look);
    MirrorCam->transform().setLocalEulerAngles(e);
}

}  // namespace vehicle
