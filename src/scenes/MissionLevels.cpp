#include "scenes/MissionLevels.h"

#include <string>

#include "core/SceneNames.h"
#include "levels/LevelsOyun.h"
#include "levels/MissionGoal.h"
#include "levels/MissionMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "scenes/MissionContent.h"
#include "scenes/MissionHud.h"
#include "scenes/MissionMap.h"
#include "scenes/SceneParts.h"
#include "scenes/SuspectCars.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

constexpr glm::vec3 kMarkerZone{14, 8, 14};

// Suspects take the looks of the free drive's in turn; the later missions' run faster.
SuspectLook lookOf(int index) { return static_cast<SuspectLook>(index % kSuspectLookCount); }

void buildPatrol(SceneObject& group, levels::MissionGoal& goal, const MissionContent& content, platform::Material& look) {
    int n = 0;
    for (glm::vec2 p : content.patrol) {
        SceneObject& marker = addEmpty(group, "Point" + std::to_string(++n), {p.x, kMissionGround, p.y});
        auto& zone = marker.add<platform::BoxCollider>(kMarkerZone);
        zone.isTrigger = true;
        zone.center = {0, kMarkerZone.y / 2, 0};
        addMeshPart(marker, "Ring", Mesh::cylinder(kMarkerZone.x, 0.2f), look, {0, 0.1f, 0});
        addMeshPart(marker, "Beacon", Mesh::cylinder(0.8f, 14), look, {0, 7, 0});
        marker.add<levels::MissionMarker>().goal = goal;
        goal.markers.emplace_back(marker);
    }
}

void buildSuspects(const MissionLevelsContext& c, const SuspectCarShared& shared, SceneObject& group,
                   levels::MissionGoal& goal, const MissionContent& content, int mission) {
    int n = 0;
    for (const SuspectGroup& g : content.suspects) {
        const auto& loop = c.map.routes.at(g.route);
        for (int i = 0; i < g.count; ++i) {
            // Spread round the loop, each heading for the corner after the one it starts on.
            const std::size_t first = static_cast<std::size_t>(i) * loop.size() / static_cast<std::size_t>(g.count);
            std::vector<platform::Ref<SceneObject>> route;
            for (std::size_t k = 1; k <= loop.size(); ++k) route.push_back(loop[(first + k) % loop.size()]);
            SuspectCarPlan plan = suspectPlanFor(lookOf(n), static_cast<float>(content.hitPoints));
            plan.name = "Suclu" + std::to_string(++n);
            plan.speedUp = 1 + 0.02f * static_cast<float>(mission);
            police::SucluCar& car = buildSuspectCar(shared, group, plan, loop[first]->transform().position(), route);
            goal.suspects.emplace_back(car);
        }
    }
}

}  // namespace

void buildMissionLevels(const MissionLevelsContext& c) {
    SceneObject& missions = c.scene.create("Missions");
    platform::Material& markerLook = makeMaterial(c.scene, "PatrolPoint", {1, 0.85f, 0.1f, 1});
    SceneObject& arrows = addEmpty(c.playerCar, "SuspectArrows", {0, 2.6f, 0});
    SceneObject& overlay = buildBustedOverlay(c.scene, c.language);
    for (int m = 1; m <= levels::kMissionCount; ++m) {
        const MissionContent& content = missionContent()[static_cast<std::size_t>(m - 1)];
        SceneObject& group = missions.addChild("Level" + std::to_string(m));
        auto& goal = group.add<levels::MissionGoal>();
        goal.list = c.list;
        goal.progress = c.hud.progress;
        goal.complete = c.hud.complete;
        goal.completeText = c.hud.completeText;
        // Each mission's arrows ride on the car in a group of their own, shown with the mission.
        SceneObject& missionArrows = addEmpty(arrows, group.name(), glm::vec3(0));
        missionArrows.setActive(false);
        goal.arrows = missionArrows;
        buildPatrol(group, goal, content, markerLook);
        buildSuspects(c, {c.scene, missionArrows, overlay, c.carViews, c.drivingInterface}, group, goal, content, m);
        c.list.levels[static_cast<std::size_t>(m - 1)] = group;
        group.setActive(false);
    }
}

}  // namespace scenes
