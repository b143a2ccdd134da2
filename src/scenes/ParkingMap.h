#pragma once
#include <glm/vec3.hpp>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// "ParkingMap": the parking area south of the city, a lot of marked bays with curbs and a few
// parked cars; the parking levels add their zones and spawn points in "ParkLevel".
platform::SceneObject& buildParkingMap(platform::Scene& scene);

// The middle of the lot, on the ground.
inline constexpr glm::vec3 kParkingLotCentre{0, 0, 600};

}  // namespace scenes
