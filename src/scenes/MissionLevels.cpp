/*
 * Turns the mission content table into one group per mission under "Missions", holding its goal,
 * patrol markers and suspect cars. buildMissionLevels first creates what all missions share, the
 * marker material, the arrows' parent and the busted overlay. Each pass of its loop then ties a
 * goal to the list and the HUD and hands it to buildPatrol and buildSuspects, which append what
 * they build to it. The finished group goes into the list's levels and is switched off.
 */
#include "scenes/MissionLevels.h"

#include <string>

#include "core/SceneNames.h"
#include "levels/LevelsOyun.h"
#include "levels/MissionGoal.h"
#include "levels/MissionMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "police/SucluCar.h"
#include "scenes/MissionContent.h"
#include "scenes/MissionHud.h"
#include "scenes/MissionMap.h"
#include "scenes/SceneParts.h"
#include "scenes/SuspectCar.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

// Full size of a patrol point's trigger. The ring is drawn from x alone, so x and z must stay
// equal for it to match the zone.
constexpr glm::vec3 kMarkerZone{14, 8, 14};

using traffic::plan::CarKind;

// The suspects' looks, taken in turn; the later missions' flee faster.
// clang-format off
constexpr SuspectPlan kSuspectLooks[] = {
    {CarKind::Saloon, false, {0.08f, 0.08f, 0.1f, 1}, {1, 0.2f, 0.15f, 1}, 12, 22, 5, 1},
    {CarKind::Hatchback, true, {0.95f, 0.75f, 0.05f, 1}, {0.2f, 1, 0.3f, 1}, 13, 24, 6, 1},
    {CarKind::Van, false, {0.85f, 0.86f, 0.88f, 1}, {1, 0.3f, 0.9f, 1}, 11, 20, 4, 1},
};
// clang-format on
constexpr float kFleeGainPerMission = 0.02f;

void buildPatrol(SceneObject& group, levels::MissionGoal& goal, const MissionContent& content,
                 platform::Material& look) {
    int n = 0;
    for (glm::vec2 p : content.patrol) {
        SceneObject& marker = addEmpty(group, "Point" + std::to_string(++n), {p.x, kMissionGround, p.y});
        auto& zone = marker.add<platform::BoxCollider>(kMarkerZone);
        zone.isTrigger = true;
        // Lifted by half the height, 4, so the box stands on the ground and reaches up 8 instead
        // of sinking halfway into it.
        zone.center = {0, kMarkerZone.y / 2, 0};
        addMeshPart(marker, "Ring", Mesh::cylinder(kMarkerZone.x, 0.2f), look, {0, 0.1f, 0});
        addMeshPart(marker, "Beacon", Mesh::cylinder(0.8f, 14), look, {0, 7, 0});
        marker.add<levels::MissionMarker>().goal = goal;
        goal.markers.emplace_back(marker);
    }
}

void buildSuspects(const MissionLevelsContext& c, const SuspectScene& shared, SceneObject& group,
                   levels::MissionGoal& goal, const MissionContent& content, int mission) {
    // Counts across all groups of the mission, so names stay unique and the looks carry on from
    // one group to the next: two groups of two take looks 0, 1, 2, 0.
    int n = 0;
    for (const SuspectGroup& g : content.suspects) {
        // The route names in the content table must match the map's loops; at() throws on an
        // unknown one.
        const std::vector<glm::vec3>& loop = c.map.routes.at(g.route);
        for (int i = 0; i < g.count; ++i) {
            // A copy, so the changes below never reach the shared table.
            SuspectPlan plan = kSuspectLooks[n % std::size(kSuspectLooks)];
            plan.arabaHP = static_cast<float>(content.hitPoints);
            // Mission 1 already gets a factor of 1.02, mission 20 gets 1.4.
            plan.maxKacOlsun *= 1 + kFleeGainPerMission * static_cast<float>(mission);
            // Spread evenly round the loop.
            const float start = g.from + static_cast<float>(i) / static_cast<float>(g.count);
            // The start is not wrapped: from 0.5 with four cars gives 0.5, 0.75, 1 and 1.25.
            goal.suspects.emplace_back(
                buildSuspectCar(shared, group, "Suclu" + std::to_string(++n), plan, loop, start));
        }
    }
}

}  // namespace

void buildMissionLevels(const MissionLevelsContext& c) {
    SceneObject& missions = c.scene.create("Missions");
    platform::Material& markerLook = makeMaterial(c.scene, "PatrolPoint", {1, 0.85f, 0.1f, 1});
    SceneObject& arrows = addEmpty(c.playerCar, "SuspectArrows", {0, kSuspectArrowsHeight, 0});
    SceneObject& overlay = buildBustedOverlay(c.scene, c.language);
    // Missions count from 1 in names and in the flee gain, while the content table and the list's
    // levels count from 0, hence m - 1.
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
