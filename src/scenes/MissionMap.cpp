#include "scenes/MissionMap.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/AreaEdge.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using glm::vec2;
using glm::vec3;
using platform::Material;
using platform::Mesh;
using platform::SceneObject;

constexpr float kRoadWidth = 24;  // two lanes each way
constexpr float kLaneOffset = 6;  // from the road's centre to the middle of the right-hand lanes

// Roads as centre lines (x, z) from one end to the other; every road is straight.
struct Road {
    const char* name;
    vec2 from, to;
};
// clang-format off
constexpr Road kRoads[] = {
    {"WestHighway", {25, 280}, {25, 2300}},       {"NorthHighway", {25, 2300}, {2015, 2300}},
    {"EastHighway", {2015, 280}, {2015, 2300}},   {"SouthHighway", {25, 280}, {2015, 280}},
    {"StationRoad", {325, 1900}, {325, 2300}},    {"FarmLane", {25, 1900}, {325, 1900}},
    {"MillRoad", {325, 1150}, {325, 1550}},       {"MillLaneSouth", {25, 1150}, {325, 1150}},
    {"MillLaneNorth", {25, 1550}, {325, 1550}},   {"TownWest", {1815, 280}, {1815, 1060}},
    {"TownMiddle", {1815, 520}, {2015, 520}},     {"TownNorth", {1815, 760}, {2015, 760}},
    {"IndustryNorth", {1815, 1060}, {2015, 1060}},
};
// clang-format on

// Suspect loops: the road corners they pass, in driving order (clockwise seen from above).
struct Loop {
    const char* name;
    std::vector<vec2> corners;
};
const std::vector<Loop>& loops() {
    // clang-format off
    static const std::vector<Loop> table = {
        {"Station", {{25, 1900}, {25, 2300}, {325, 2300}, {325, 1900}}},
        {"Mill", {{25, 1150}, {25, 1550}, {325, 1550}, {325, 1150}}},
        {"Town", {{1815, 280}, {1815, 520}, {2015, 520}, {2015, 280}}},
        {"Market", {{1815, 520}, {1815, 760}, {2015, 760}, {2015, 520}}},
        {"Industry", {{1815, 760}, {1815, 1060}, {2015, 1060}, {2015, 760}}},
        {"Ring", {{25, 280}, {25, 2300}, {2015, 2300}, {2015, 280}}},
    };
    // clang-format on
    return table;
}

// Buildings: a grid of lots inside a block, heights and tints cycling so the street varies.
struct Block {
    const char* name;
    vec2 min, max;  // the block between its roads' edges
    vec2 lot;       // footprint of one building
    float gap;
    float minHeight, maxHeight;
};
// clang-format off
constexpr Block kTownBlocks[] = {
    {"TownSouth", {1830, 295}, {2000, 505}, {32, 28}, 14, 8, 30},
    {"TownMarket", {1830, 535}, {2000, 745}, {26, 26}, 18, 6, 18},
};
// clang-format on
constexpr vec3 kFacadeTints[] = {{0.8f, 0.72f, 0.6f}, {0.6f, 0.64f, 0.72f}, {0.74f, 0.5f, 0.42f}, {0.88f, 0.86f, 0.8f}};

// The industrial estate north of the town: sheds, tanks and a yard kept clear for the starts.
struct Shed {
    vec2 at;
    vec3 size;
};
// clang-format off
constexpr Shed kSheds[] = {
    {{1870, 820}, {60, 14, 40}}, {{1870, 900}, {60, 12, 50}}, {{1870, 1000}, {60, 16, 60}},
    {{1950, 820}, {50, 10, 40}}, {{1950, 1010}, {50, 18, 50}},
};
// clang-format on
constexpr vec2 kTanks[] = {{1925, 870}, {1925, 955}};

// The loading platform east of the highway, reached by a ramp that climbs towards +x.
constexpr float kPlatformHeight = 10;
constexpr float kRampFromX = 2036, kRampToX = 2066;
constexpr float kPlatformToX = 2130;
constexpr float kPlatformFromZ = 820, kPlatformToZ = 980;

constexpr vec3 kHills[] = {{-160, 40, 900},  {-200, 60, 1700}, {-140, 30, 2400}, {900, 45, 2520},
                           {1500, 35, 2480}, {2250, 50, 1500}, {2300, 40, 600},  {1000, 30, 120},
                           {400, 25, 80},    {700, 35, 1300},  {1200, 45, 1700}, {1450, 30, 900}};

vec3 ground(vec2 p, float above = 0) { return {p.x, kMissionGround + above, p.y}; }

void buildRoads(SceneObject& map, Material& asphalt, Material& marking) {
    SceneObject& roads = addEmpty(map, "Roads", vec3(0));
    int n = 0;
    for (const Road& r : kRoads) {
        const vec2 mid = (r.from + r.to) / 2.0f;
        const vec2 d = r.to - r.from;
        const float length = glm::length(d) + kRoadWidth;  // overlap the crossing roads' corners
        const bool alongX = std::abs(d.x) > std::abs(d.y);
        const vec3 size = alongX ? vec3(length, 0.04f, kRoadWidth) : vec3(kRoadWidth, 0.04f, length);
        // Each road a hair higher than the last, so crossings never flicker.
        SceneObject& road =
            addMeshPart(roads, r.name, Mesh::box(size), asphalt, ground(mid, 0.02f + 0.001f * float(++n)));
        const vec3 line = alongX ? vec3(length - kRoadWidth, 0.01f, 0.3f) : vec3(0.3f, 0.01f, length - kRoadWidth);
        addMeshPart(road, "CentreLine", Mesh::box(line), marking, {0, 0.03f, 0});
    }
}

void buildBlock(SceneObject& parent, const Block& b, platform::Scene& scene, int& tint) {
    SceneObject& block = addEmpty(parent, b.name, vec3(0));
    int i = 0;
    for (float x = b.min.x + b.lot.x / 2; x + b.lot.x / 2 <= b.max.x; x += b.lot.x + b.gap)
        for (float z = b.min.y + b.lot.y / 2; z + b.lot.y / 2 <= b.max.y; z += b.lot.y + b.gap) {
            const float h = b.minHeight + std::fmod(37.0f * float(i), b.maxHeight - b.minHeight + 1);
            const vec3 c = kFacadeTints[tint++ % std::size(kFacadeTints)];
            Material& look = makeMaterial(scene, std::string(b.name) + "Facade" + std::to_string(i), {c, 1}, "windows");
            addSolidBox(block, "Building" + std::to_string(++i), {b.lot.x, h, b.lot.y}, look, ground({x, z}, h / 2));
        }
}

void buildIndustry(SceneObject& map, platform::Scene& scene) {
    SceneObject& estate = addEmpty(map, "Industry", vec3(0));
    Material& shed = makeMaterial(scene, "Shed", {0.55f, 0.58f, 0.6f, 1}, "checker");
    int n = 0;
    for (const Shed& s : kSheds)
        addSolidBox(estate, "Shed" + std::to_string(++n), s.size, shed, ground(s.at, s.size.y / 2));
    Material& tank = makeMaterial(scene, "Tank", {0.85f, 0.85f, 0.8f, 1});
    n = 0;
    for (vec2 t : kTanks) {
        SceneObject& o = addMeshPart(estate, "Tank" + std::to_string(++n), Mesh::cylinder(22, 20), tank, ground(t, 10));
        o.add<platform::BoxCollider>(vec3(16, 20, 16));
    }
    Material& chimney = makeMaterial(scene, "Chimney", {0.6f, 0.25f, 0.2f, 1});
    addMeshPart(estate, "Chimney", Mesh::cylinder(6, 60), chimney, ground({1985, 1040}, 30));

    // The raised platform with its ramp; its top is the ground of the starts that stand high.
    Material& concrete = makeMaterial(scene, "Concrete", {0.62f, 0.6f, 0.56f, 1}, "asphalt");
    const float rise = kPlatformHeight, run = kRampToX - kRampFromX;
    const float slab = 1;
    const float length = std::sqrt(rise * rise + run * run);
    const float angle = glm::degrees(std::atan2(rise, run));
    const float width = kPlatformToZ - kPlatformFromZ;
    const float midZ = (kPlatformFromZ + kPlatformToZ) / 2;
    // Tilted about z so its top runs from the ground at kRampFromX to the platform at kRampToX.
    const vec3 rampCentre = ground({(kRampFromX + kRampToX) / 2, midZ}, rise / 2) -
                            vec3(-std::sin(glm::radians(angle)), std::cos(glm::radians(angle)), 0) * (slab / 2);
    addSolidBox(estate, "Ramp", {length, slab, width}, concrete, rampCentre, {0, 0, angle});
    const float deck = kPlatformToX - kRampToX;
    addSolidBox(estate, "Platform", {deck, rise, width}, concrete, ground({kRampToX + deck / 2, midZ}, rise / 2));
}

void buildCountryside(SceneObject& map, platform::Scene& scene) {
    SceneObject& land = addEmpty(map, "Countryside", vec3(0));
    Material& hill = makeMaterial(scene, "Hill", {0.32f, 0.5f, 0.28f, 1});
    int n = 0;
    for (vec3 h : kHills) {
        // Most of each sphere lies underground, so only a gentle cap shows.
        SceneObject& o =
            addMeshPart(land, "Hill" + std::to_string(++n), Mesh::sphere(1), hill, ground({h.x, h.z}, -h.y * 2));
        o.transform().setLocalScale({h.y * 9, h.y * 6, h.y * 9});
    }
    Material& field = makeMaterial(scene, "Field", {0.62f, 0.58f, 0.3f, 1});
    addMeshPart(land, "FieldA", Mesh::plane(300, 500), field, ground({700, 700}, 0.01f));
    addMeshPart(land, "FieldB", Mesh::plane(400, 300), field, ground({1300, 2000}, 0.01f));
    Material& bark = makeMaterial(scene, "Bark", {0.35f, 0.24f, 0.14f, 1});
    Material& leaves = makeMaterial(scene, "Leaves", {0.18f, 0.42f, 0.18f, 1});
    SceneObject& trees = addEmpty(land, "Trees", vec3(0));
    n = 0;
    // A row of trees along the inside of the west and north highways.
    for (float z = 400; z <= 2200; z += 90) {
        SceneObject& t = addSolidBox(trees, "Tree" + std::to_string(++n), {0.8f, 5, 0.8f}, bark, ground({55, z}, 2.5f));
        addMeshPart(t, "Crown", Mesh::sphere(6), leaves, {0, 4, 0});
    }
    for (float x = 400; x <= 1750; x += 90) {
        SceneObject& t =
            addSolidBox(trees, "Tree" + std::to_string(++n), {0.8f, 5, 0.8f}, bark, ground({x, 2270}, 2.5f));
        addMeshPart(t, "Crown", Mesh::sphere(6), leaves, {0, 4, 0});
    }
}

void buildPoliceStation(SceneObject& map, platform::Scene& scene) {
    SceneObject& station = addEmpty(map, "PoliceStation", vec3(0));
    addSolidBox(station, "Building", {40, 12, 24},
                makeMaterial(scene, "StationWall", {0.85f, 0.88f, 0.92f, 1}, "windows"), ground({90, 2190}, 6));
    addMeshPart(station, "Stripe", Mesh::box({40.2f, 1.5f, 24.2f}),
                makeMaterial(scene, "StationStripe", {0.1f, 0.2f, 0.6f, 1}), ground({90, 2190}, 9));
    addMeshPart(station, "Yard", Mesh::box({60, 0.04f, 40}),
                makeMaterial(scene, "StationYard", {0.4f, 0.4f, 0.42f, 1}, "asphalt"), ground({80, 2230}, 0.015f));
}

// A loop's waypoints sit on the right-hand lanes: each corner moves to the right of both the
// road it arrives on and the one it leaves by.
std::vector<vec3> lanePoints(const Loop& loop) {
    std::vector<vec3> points;
    const std::size_t n = loop.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vec2 prev = loop.corners[(i + n - 1) % n], here = loop.corners[i], next = loop.corners[(i + 1) % n];
        auto right = [](vec2 d) {
            d = glm::normalize(d);
            return vec2(-d.y, d.x);
        };
        points.push_back(ground(here + (right(here - prev) + right(next - here)) * kLaneOffset));
    }
    return points;
}

}  // namespace

MissionMapParts buildMissionMap(platform::Scene& scene) {
    // The ground is an object of its own, as in the world scene: the area's edge rings what the
    // map draws, not the grass under it and beyond.
    SceneObject& terrain = scene.create("Terrain");
    terrain.transform().setPosition({0, kMissionGround, 0});
    terrain.add<platform::GroundCollider>();
    addMeshPart(terrain, "Grass", Mesh::plane(3200, 3200), makeMaterial(scene, "MissionGrass", {0.36f, 0.5f, 0.27f, 1}),
                {1050, -0.01f, 1300});
    SceneObject& map = scene.create("MissionMap");
    SceneObject& sun = addEmpty(map, "Sun", vec3(0), {50, 150, 0});
    auto& light = sun.add<platform::Light>();
    light.type = platform::Light::Type::Directional;
    light.intensity = 1.1f;
    light.setColor({1, 0.96f, 0.88f, 1});

    buildRoads(map, makeMaterial(scene, "MissionAsphalt", {0.22f, 0.22f, 0.24f, 1}, "asphalt"),
               makeMaterial(scene, "MissionMarking", {0.95f, 0.95f, 0.9f, 1}));
    SceneObject& town = addEmpty(map, "Town", vec3(0));
    int tint = 0;
    for (const Block& b : kTownBlocks) buildBlock(town, b, scene, tint);
    buildIndustry(map, scene);
    buildCountryside(map, scene);
    buildPoliceStation(map, scene);
    buildAreaEdge(map, kMissionGround);

    MissionMapParts parts{map, {}};
    for (const Loop& loop : loops()) parts.routes[loop.name] = lanePoints(loop);
    return parts;
}

}  // namespace scenes
