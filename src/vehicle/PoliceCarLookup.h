#pragma once
#include <string_view>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace vehicle {

// The object at `relative` below police car n ("Cars/test/PoliceCar<n>/<relative>"; the car
// itself for an empty `relative`), or nullptr. "Cars/test" must be active; below it the lookup
// also finds switched-off parts, which is how lamps and the unworn wheel groups are reached.
platform::SceneObject* findOnPoliceCar(const platform::Scene& scene, int n, std::string_view relative = {});

}  // namespace vehicle
