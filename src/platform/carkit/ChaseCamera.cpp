/*
 * Keeps the camera on an eased offset from the car. Each followFrame derives the wanted offset
 * from the car's heading, moves offset_ part of the way there and passes it to placeAt, which
 * shortens the line of sight at solids and turns the view. The shortened position is not written
 * back to offset_, so the full distance returns once the solid is gone. Large jumps and look-back
 * changes go through snap instead.
 */
#include "platform/carkit/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/carkit/CarController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace platform::carkit {

void ChaseCamera::reflect(Reflection& r) {
    r.field("playerCar", playerCar);
    r.field("followDistance", followDistance);
    r.field("followHeight", followHeight);
    r.field("lookHeight", lookHeight);
    r.field("pivotHeight", pivotHeight);
    r.field("lookBack", lookBack);
    r.operation("LookBackON", this, &ChaseCamera::LookBackON);
    r.operation("LookBackOFF", this, &ChaseCamera::LookBackOFF);
}

std::optional<glm::vec3> ChaseCamera::wantedOffset() const {
    const CarController* car = playerCar.get();
    if (!car) return std::nullopt;
    glm::vec3 heading = car->transform().forward();
    heading.y = 0;
    // Nose straight up or down: keep the heading the camera has.
    if (glm::length(heading) < 1e-3f) heading = glm::vec3(transform().forward().x, 0, transform().forward().z);
    // The camera is vertical too: any fixed heading will do, since normalizing a zero vector below
    // would give NaN.
    if (glm::length(heading) < 1e-3f) heading = glm::vec3(0, 0, 1);
    const float behind = lookBack ? -followDistance : followDistance;
    // With the defaults and a car facing +z this is (0, 1.7, -6), or (0, 1.7, 6) while looking
    // back.
    return -glm::normalize(heading) * behind + glm::vec3(0, pivotHeight + followHeight, 0);
}

void ChaseCamera::placeAt(glm::vec3 offset, float turn) {
    // NOLINTNEXTLINE(readability-redundant-smartptr-get): get() skips the empty-reference handling
    const CarController& car = *playerCar.get();
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 target = car.transform().position() + up * lookHeight;
    glm::vec3 position = car.transform().position() + offset;
    const glm::vec3 reach = position - target;
    const float length = glm::length(reach);
    // The ray runs from the look point outwards, leaving out the car's own body. A hit at 4 m puts
    // the view 3.7 m out; one closer than the clearance puts it on the look point, where the
    // rotation is left alone.
    if (length > 1e-3f)
        if (auto hit = scene().system<PhysicsWorld>().raycast(target, position, &car.body()))
            position = target + reach * std::max(0.0f, (hit->distance - clearance) / length);
    transform().setPosition(position);
    const glm::vec3 aim = target - position;
    if (glm::length(aim) < 1e-4f) return;
    const glm::quat facing = glm::quatLookAtLH(glm::normalize(aim), up);
    transform().setRotation(turn >= 1 ? facing : glm::slerp(transform().rotation(), facing, turn));
}

void ChaseCamera::deactivated() {
    if (Camera* camera = object().get<Camera>()) camera->follows = nullptr;
}

void ChaseCamera::snap() {
    const std::optional<glm::vec3> wanted = wantedOffset();
    if (!wanted) return;
    offset_ = *wanted;
    // Records the side just taken, or followFrame would snap again every frame.
    placedLookingBack_ = lookBack;
    placeAt(offset_, 1);
}

void ChaseCamera::followFrame() {
    if (Camera* camera = object().get<Camera>()) {
        const CarController* car = playerCar.get();
        camera->follows = car ? &car->object() : nullptr;
    }
    const std::optional<glm::vec3> wanted = wantedOffset();
    if (!wanted) return;
    // NOLINTNEXTLINE(readability-redundant-smartptr-get): get() skips the empty-reference handling
    const glm::vec3 place = playerCar.get()->transform().position() + offset_;
    // Compares last frame's drawn position with where the old offset lands now, so it reacts to
    // the car being moved, not to a turn.
    if (glm::distance(place, transform().position()) > snapDistance || lookBack != placedLookingBack_) {
        snap();
        return;
    }
    const float dt = time().deltaTime();
    // The exponential makes easing independent of frame rate: about 12.5 % of the gap closes in
    // 1/60 s at rate 8.
    offset_ = glm::mix(offset_, *wanted, 1.0f - std::exp(-positionSmoothing * dt));
    placeAt(offset_, 1.0f - std::exp(-rotationSmoothing * dt));
}

}  // namespace platform::carkit
