/*
 * Adds up damage from hard contacts and pushes the parts that face the blow into the car. All the
 * dent arithmetic is in the car's frame, so the car's own movement doesn't count as denting.
 */
#include "platform/carkit/DamageModel.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/scene/SceneObject.h"

namespace platform::carkit {

void DamageModel::addPart(SceneObject& part, const Transform& car) {
    parts_.push_back({Ref<SceneObject>(part), car.inverseTransformPoint(part.transform().position())});
}

void DamageModel::hit(glm::vec3 direction, float speedLost, const Transform& car) {
    if (!enabled_ || speedLost <= hardHit) return;
    const float severity = speedLost - hardHit;
    // Losing 14 m/s with hardHit at 4 leaves a severity of 10, which adds 0.4.
    level_ = std::min(1.0f, level_ + severity / 25.0f);
    for (Part& p : parts_) {
        SceneObject* o = p.object.get();
        if (!o || glm::length(p.rest) < 1e-4f) continue;
        // Only the parts facing the blow give, the more the more squarely they face it.
        const float facing = glm::dot(glm::normalize(p.rest), direction);
        if (facing < 0.3f) continue;
        const glm::vec3 now = car.inverseTransformPoint(o->transform().position());
        glm::vec3 dented = now - direction * (facing * std::min(maxDent, severity * 0.02f));
        const glm::vec3 fromRest = dented - p.rest;
        // The limit is on the total distance from the rest place, so repeated hits can't add up
        // past maxDent.
        if (glm::length(fromRest) > maxDent) dented = p.rest + glm::normalize(fromRest) * maxDent;
        o->transform().setPosition(car.transformPoint(dented));
    }
}

}  // namespace platform::carkit
