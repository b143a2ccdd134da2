#include "scenes/SuspectCars.h"

#include <array>
#include <string>

#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"
#include "scenes/SuspectCar.h"
#include "traffic/LaneGraph.h"

namespace scenes {
namespace {

using platform::SceneObject;
using traffic::plan::CarKind;

struct FreeDriveSuspect {
    const char* name;
    SuspectPlan plan;
    traffic::plan::Loop loop;  // clockwise round these junctions, keeping right
    float start;               // where on the loop it starts, as a fraction of its length
};

// clang-format off
constexpr std::array<FreeDriveSuspect, 3> kSuspects = {{
    // The saloon's loop passes the free-drive start in the oncoming lane; it starts on the far side.
    {"Suclu1", {CarKind::Saloon, false, {0.08f, 0.08f, 0.1f, 1}, {1, 0.2f, 0.15f, 1}, 12, 24, 5, 1}, {1, 1, 2, 2}, 0.1f},
    {"Suclu2", {CarKind::Hatchback, true, {0.95f, 0.75f, 0.05f, 1}, {0.2f, 1, 0.3f, 1}, 14, 28, 7, 3}, {2, 2, 4, 3}, 0.2f},
    {"Suclu3", {CarKind::Van, false, {0.85f, 0.86f, 0.88f, 1}, {1, 0.3f, 0.9f, 1}, 11, 22, 4, 2}, {3, 0, 4, 2}, 0.7f},
}};
// clang-format on

}  // namespace

SuspectCarsParts buildSuspectCars(platform::Scene& scene, SceneObject& playerCar, SceneObject& carViews,
                                  SceneObject& drivingInterface, frontend::LanguagePolis& language) {
    SceneObject& suspects = scene.create("SucluCars");
    SceneObject& arrows = addEmpty(playerCar, "SuspectArrows", {0, kSuspectArrowsHeight, 0});
    const SuspectScene shared{scene, arrows, buildBustedOverlay(scene, language), carViews, drivingInterface};
    for (const FreeDriveSuspect& s : kSuspects)
        buildSuspectCar(shared, suspects, s.name, s.plan, traffic::LaneGraph::carLoop(s.loop), s.start);
    suspects.setActive(false);
    arrows.setActive(false);
    return {suspects, arrows};
}

}  // namespace scenes
