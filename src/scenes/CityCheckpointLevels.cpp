/*
 * Turns each route of the table into a level with a spawn point and a chain of gates, and stores
 * the level in CheckpointLevels under the route's index. Places count in half blocks, so an even
 * number is a street line and an odd one the middle between two. Each gate's heading depends on
 * the place before it, beginning with the route's start.
 */
#include "scenes/CityCheckpointLevels.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "levels/CheckpointLevels.h"
#include "levels/CheckpointRoutes.h"
#include "platform/scene/Scene.h"
#include "scenes/CheckpointGates.h"
#include "scenes/CityMap.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using levels::StreetPlace;
using platform::SceneObject;

constexpr float kGateWidth = 14;     // the road, kerb to kerb
constexpr float kLaneOffset = 3.5f;  // right-hand lane centre from the street's middle
constexpr float kCarAboveGround = 0.05f;

bool isJunction(StreetPlace p) { return p.x % 2 == 0 && p.z % 2 == 0; }
bool onStreetAlongZ(StreetPlace p) { return p.x % 2 == 0 && p.z % 2 != 0; }

// The driving direction through `to` arriving from `from`: along to's street, or, at a junction,
// along the street the car comes in on.
float headingInto(StreetPlace from, StreetPlace to) {
    bool alongZ = onStreetAlongZ(to);
    // A junction lies on two streets, so the previous place decides: from (2, 1) into (2, 2) gives
    // 0 degrees, from (1, 2) into (2, 2) gives 90.
    if (isJunction(to)) alongZ = onStreetAlongZ(from) || (isJunction(from) && from.x == to.x);
    if (alongZ) return to.z >= from.z ? 0.0f : 180.0f;
    return to.x >= from.x ? 90.0f : 270.0f;
}

glm::vec3 startPosition(const levels::CheckpointRoute& route) {
    const float h = glm::radians(route.heading);
    // Heading 0 drives along +z with its right at +x; heading 90 drives along +x with its right at
    // -z.
    const glm::vec3 right{std::cos(h), 0, -std::sin(h)};
    return cityStreetPoint(route.start.x, route.start.z) + right * kLaneOffset + glm::vec3(0, kCarAboveGround, 0);
}

}  // namespace

SceneObject& buildCityCheckpointLevels(platform::Scene& scene, const LevelWiring& wiring, GateList& gates) {
    SceneObject& container = scene.create("CheckpointLevel");
    auto& builder = container.add<levels::CheckpointLevels>();
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        const levels::CheckpointRoute& route = levels::kCheckpointRoutes[static_cast<std::size_t>(n - 1)];
        SceneObject& level = addEmpty(container, "Level" + std::to_string(n) + "Game", {0, 0, 0});
        addEmpty(level, "SpawnPoint", startPosition(route), {0, route.heading, 0})
            .setTag(std::string(core::names::kTagSpawnPoint));
        std::vector<GatePlace> places;
        StreetPlace from = route.start;
        for (int i = 0; i < route.count; ++i) {
            const StreetPlace to = route.chain[static_cast<std::size_t>(i)];
            places.push_back({cityStreetPoint(to.x, to.z), headingInto(from, to)});
            from = to;
        }
        buildCheckpointChain(level, places, n, route.reward, kGateWidth, wiring, gates);
        // Switching off the level leaves its first gate's own state on, ready for when the level
        // is shown.
        level.setActive(false);
        builder.list.games[static_cast<std::size_t>(n - 1)] = level;
    }
    container.setActive(false);
    return container;
}

}  // namespace scenes
