#pragma once
#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Handle.h"
#include "traffic/CityPlan.h"

namespace platform {
class SceneObject;
}

namespace scenes {

// What buildTrafficCarModel made: the four wheel objects (spun about their own x) and the
// model's size, so the builder can fit the colliders and the stop sensor to it.
struct TrafficCarParts {
    std::array<platform::Ref<platform::SceneObject>, 4> wheels;
    glm::vec3 size;  // width, height, length, metres
    float wheelRadius;
};

// Builds the visible model of a traffic car of one kind and paint below `car` (an object at the
// car's origin on the road, facing +z): body, glass, lamps, wheels; a taxi also gets its roof sign.
TrafficCarParts buildTrafficCarModel(platform::SceneObject& car, traffic::plan::CarKind kind, glm::vec4 paint);

}  // namespace scenes
