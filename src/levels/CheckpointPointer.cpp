/*
 * Picks the first active gate in list order each frame, then works out its direction and distance
 * in the car's own frame.
 */
#include "levels/CheckpointPointer.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/reflect/Reflection.h"

namespace levels {

void CheckpointPointer::reflect(platform::Reflection& r) {
    r.field("car", car);
    r.field("arrow", arrow);
    r.field("distance", distance);
    r.field("shown", shown);
}

void CheckpointPointer::frame() {
    const platform::SceneObject* next = nullptr;
    for (const auto& gate : gates)
        if (gate && gate->activeInHierarchy()) {
            next = gate.get();
            break;
        }
    if (shown) shown->setActive(next && car);
    if (!next || !car) return;
    const platform::Transform& from = car->transform();
    // Undoing the car's rotation leaves x to its right and z ahead. Dropping y keeps height out of
    // both results: a gate 10 right and 10 ahead gives a bearing of 45 degrees and "14 m".
    glm::vec3 local = glm::inverse(from.rotation()) * (next->transform().position() - from.position());
    local.y = 0;
    // Screen angles turn clockwise: a gate to the car's right turns the arrow right.
    const float bearing = glm::degrees(std::atan2(local.x, local.z));
    if (arrow) arrow->transform().setLocalEulerAngles({0, 0, -bearing});
    if (distance) distance->setText(std::to_string(static_cast<int>(std::lround(glm::length(local)))) + " m");
}

}  // namespace levels
