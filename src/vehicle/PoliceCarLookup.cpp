/*
 * Looks up the shared parent in the scene, then a single child path below it.
 */
#include "vehicle/PoliceCarLookup.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/scene/Scene.h"

namespace vehicle {

platform::SceneObject* findOnPoliceCar(const platform::Scene& scene, int n, std::string_view relative) {
    platform::SceneObject* parent = scene.find(core::names::kPoliceCarsParent);
    if (!parent) return nullptr;
    std::string path = "PoliceCar";
    path += std::to_string(n);
    // For n 2 and "A/B" the path becomes "PoliceCar2/A/B"; an empty relative adds no trailing
    // slash.
    if (!relative.empty()) path.append("/").append(relative);
    return parent->child(path);
}

}  // namespace vehicle
