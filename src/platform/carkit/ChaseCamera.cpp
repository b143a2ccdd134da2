#include "platform/carkit/ChaseCamera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/carkit/CarController.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace platform::carkit {

void ChaseCamera::reflect(Reflection& r) {
    r.field("playerCar", playerCar);
    r.field("followDistance", followDistance);
    r.field("followHeight", followHeight);
    r.field("lookHeight", lookHeight);
}

bool ChaseCamera::placeFor(glm::vec3& position, glm::quat& rotation) const {
    const CarController* car = playerCar.get();
    if (!car) return false;
    const Transform& t = car->transform();
    glm::vec3 heading = t.forward();
    heading.y = 0;
    // Nose straight up or down: keep the heading the camera has.
    if (glm::length(heading) < 1e-3f) heading = glm::vec3(transform().forward().x, 0, transform().forward().z);
    if (glm::length(heading) < 1e-3f) heading = glm::vec3(0, 0, 1);
    heading = glm::normalize(heading);
    const glm::vec3 up(0, 1, 0);
    position = t.position() - heading * followDistance + up * followHeight;
    const glm::vec3 aim = t.position() + up * lookHeight - position;
    rotation = glm::length(aim) > 1e-4f ? glm::quatLookAtLH(glm::normalize(aim), up) : transform().rotation();
    return true;
}

void ChaseCamera::deactivated() {
    if (Camera* camera = object().get<Camera>()) camera->follows = nullptr;
}

void ChaseCamera::snap() {
    glm::vec3 p;
    glm::quat r;
    if (!placeFor(p, r)) return;
    transform().setPosition(p);
    transform().setRotation(r);
}

void ChaseCamera::followFrame() {
    if (Camera* camera = object().get<Camera>()) {
        const CarController* car = playerCar.get();
        camera->follows = car ? &car->object() : nullptr;
    }
    glm::vec3 p;
    glm::quat r;
    if (!placeFor(p, r)) return;
    if (glm::distance(p, transform().position()) > snapDistance) {
        snap();
        return;
    }
    const float dt = time().deltaTime();
    const float move = 1.0f - std::exp(-positionSmoothing * dt);
    const float turn = 1.0f - std::exp(-rotationSmoothing * dt);
    transform().setPosition(glm::mix(transform().position(), p, move));
    transform().setRotation(glm::slerp(transform().rotation(), r, turn));
}

}  // namespace platform::carkit
