#include "scenes/CityMap.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/CityLots.h"
#include "scenes/CollisionLayers.h"
#include "scenes/Pedestrians.h"
#include "scenes/SceneParts.h"
#include "scenes/StreetLamps.h"
#include "scenes/TrafficLights.h"
#include "traffic/CityPlan.h"
#include "traffic/LaneGraph.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;
using traffic::LaneGraph;
using namespace traffic::plan;

constexpr float kLineWidth = 0.2f;

struct Looks {
    Material& asphalt;
    Material& marking;
    Material& pavement;
};

// The outer edge of the city: the outermost roads plus the outer ring of lots.
float westEdge() { return kAvenueX.front() - kRoadHalfWidth - kOuterLot; }
float eastEdge() { return kAvenueX.back() + kRoadHalfWidth + kOuterLot; }
float southEdge() { return kStreetZ.front() - kRoadHalfWidth - kOuterLot; }
float northEdge() { return kStreetZ.back() + kRoadHalfWidth + kOuterLot; }

// The centre line between the two lanes, from a to b (one coordinate varies).
void addCentreLine(SceneObject& parent, const std::string& name, glm::vec3 a, glm::vec3 b, Material& m) {
    const float length = glm::distance(a, b);
    const bool alongX = std::abs(b.x - a.x) > std::abs(b.z - a.z);
    addMeshPart(parent, name,
                Mesh::box(alongX ? glm::vec3(length, 0.01f, kLineWidth) : glm::vec3(kLineWidth, 0.01f, length)), m,
                (a + b) / 2.0f + glm::vec3(0, 0.025f, 0));
}

void buildRoad(SceneObject& roads, const Looks& m, int index, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = glm::normalize(to - from);
    const bool alongX = std::abs(along.x) > 0.5f;
    // The asphalt runs between the junction pads.
    const glm::vec3 a = from + along * kRoadHalfWidth, b = to - along * kRoadHalfWidth;
    const float length = glm::distance(a, b);
    const std::string name = "Road" + std::to_string(index);
    addMeshPart(
        roads, name,
        Mesh::box(alongX ? glm::vec3(length, 0.02f, 2 * kRoadHalfWidth) : glm::vec3(2 * kRoadHalfWidth, 0.02f, length)),
        m.asphalt, (a + b) / 2.0f + glm::vec3(0, 0.01f, 0));
    addCentreLine(roads, name + "Line", a, b, m.marking);
}

// Stop line and zebra of one approach (the lane arriving at a junction).
void buildApproachMarkings(SceneObject& parent, const Looks& m, const LaneGraph::Approach& ap, int index) {
    const glm::vec3 centre = LaneGraph::junction(ap.i, ap.j);
    const glm::vec3 right = LaneGraph::rightOf(ap.heading);
    const bool alongX = std::abs(ap.heading.x) > 0.5f;
    // w runs across the lane and d along the driving direction, whichever axis the approach
    // follows, so the sizes below hold for all four directions.
    auto across = [&](float w, float d) { return alongX ? glm::vec3(d, 0.01f, w) : glm::vec3(w, 0.01f, d); };
    const std::string n = std::to_string(index);
    // Centred on the lane and 0.2 short of each side of it. Subtracting the heading moves back
    // towards the arriving car. At 0.026 it is slightly above the centre line's 0.025, so
    // overlapping faces do not coincide.
    addMeshPart(parent, "StopLine" + n, Mesh::box(across(2 * kLaneOffset - 0.4f, 0.4f)), m.marking,
                centre + right * kLaneOffset - ap.heading * kStopLine + glm::vec3(0, 0.026f, 0));
    // The zebra crosses the whole arm of the road the approach comes in on.
    const float zebraMid = (kZebraNear + kZebraFar) / 2;
    for (int s = 0; s < 6; ++s) {
        // NOLINTNEXTLINE(bugprone-integer-division): lane pairs: s / 2 is meant to floor
        const float offset = (s % 2 ? -1.0f : 1.0f) * (0.6f + 2.2f * static_cast<float>(s / 2));
        addMeshPart(parent, "Zebra" + n + "_" + std::to_string(s), Mesh::box(across(1.1f, kZebraFar - kZebraNear)),
                    m.marking, centre + right * offset - ap.heading * zebraMid + glm::vec3(0, 0.026f, 0));
    }
}

void buildStreets(SceneObject& city, const Looks& m) {
    SceneObject& roads = addEmpty(city, "Streets", {0, 0, 0});
    int n = 0;
    for (int i = 0; i < kAvenues; ++i)
        for (int j = 0; j < kStreets; ++j) {
            const glm::vec3 at = LaneGraph::junction(i, j);
            addMeshPart(roads, "Junction" + std::to_string(i) + "_" + std::to_string(j),
                        Mesh::box({2 * kRoadHalfWidth, 0.02f, 2 * kRoadHalfWidth}), m.asphalt,
                        at + glm::vec3(0, 0.01f, 0));
            if (j + 1 < kStreets) buildRoad(roads, m, ++n, at, LaneGraph::junction(i, j + 1));
            if (i + 1 < kAvenues) buildRoad(roads, m, ++n, at, LaneGraph::junction(i + 1, j));
        }
    SceneObject& markings = addEmpty(city, "Markings", {0, 0, 0});
    int a = 0;
    for (const LaneGraph::Approach& ap : LaneGraph::approaches()) buildApproachMarkings(markings, m, ap, ++a);
}

// Lot edges along one axis: the city's edge, then both kerbs of every road, then the far edge.
template <std::size_t N>
std::array<float, 2 * N + 2> lotEdges(const std::array<float, N>& roads, float low, float high) {
    // For two roads the result is low, the two kerbs of the first, the two of the second, high: 6
    // values. Each even index starts a lot and the odd one after it ends it; the gap from an odd
    // to the next even index is a road. The roads must be in ascending order.
    std::array<float, 2 * N + 2> e{};
    e[0] = low;
    for (std::size_t k = 0; k < N; ++k) {
        e[1 + 2 * k] = roads[k] - kRoadHalfWidth;
        e[2 + 2 * k] = roads[k] + kRoadHalfWidth;
    }
    e[2 * N + 1] = high;
    return e;
}

void buildBlocks(SceneObject& city, platform::Scene& scene, const Looks& m) {
    SceneObject& blocks = addEmpty(city, "Blocks", {0, 0, 0});
    const auto xs = lotEdges(kAvenueX, westEdge(), eastEdge());
    const auto zs = lotEdges(kStreetZ, southEdge(), northEdge());
    // Lot (i, j) lies east of avenue i and north of street j; -1 is the outer ring to the west
    // or south.
    for (int i = -1; i < kAvenues; ++i)
        for (int j = -1; j < kStreets; ++j) {
            const float x0 = xs[static_cast<std::size_t>(2 * (i + 1))],
                        x1 = xs[static_cast<std::size_t>(2 * (i + 1) + 1)];
            const float z0 = zs[static_cast<std::size_t>(2 * (j + 1))],
                        z1 = zs[static_cast<std::size_t>(2 * (j + 1) + 1)];
            SceneObject& block = addEmpty(blocks, "Block" + std::to_string(i + 1) + "_" + std::to_string(j + 1),
                                          {(x0 + x1) / 2, 0, (z0 + z1) / 2});
            const glm::vec3 size{x1 - x0, kKerbHeight, z1 - z0};
            addSolidBox(block, "Pavement", size, m.pavement, {0, kKerbHeight / 2, 0});
            // The lot inside the pavements: the outer ring has pavement on its city side only.
            const float lx0 = i >= 0 ? x0 + kPavementWidth : x0, lx1 = i + 1 < kAvenues ? x1 - kPavementWidth : x1;
            const float lz0 = j >= 0 ? z0 + kPavementWidth : z0, lz1 = j + 1 < kStreets ? z1 - kPavementWidth : z1;
            buildLot(block, scene,
                     {i, j, {lx0 - (x0 + x1) / 2, lz0 - (z0 + z1) / 2}, {lx1 - (x0 + x1) / 2, lz1 - (z0 + z1) / 2}});
        }
}

// A half-block count along the avenues' x or the streets' z.
template <std::size_t N>
float gridCoordinate(const std::array<float, N>& lines, int half) {
    // half must lie between 0 and 2 * (N - 1). A value of 3 falls midway between lines[1] and
    // lines[2]; 4 is lines[2] itself. At the upper end the even branch returns before lines[i + 1]
    // would pass the array.
    const auto i = static_cast<std::size_t>(half / 2);
    if (half % 2 == 0) return lines[i];
    return (lines[i] + lines[i + 1]) / 2;
}

// cityGridHalfBlocks gives one limit, taken from kAvenues, for both axes.
static_assert(kAvenues == kStreets, "the half-block grid counts the same both ways");

}  // namespace

// The highest valid coordinate for cityStreetPoint, counting from 0: 4 avenues would give 6.
int cityGridHalfBlocks() { return 2 * (kAvenues - 1); }

glm::vec3 cityStreetPoint(int halfX, int halfZ) {
    return {gridCoordinate(kAvenueX, halfX), 0, gridCoordinate(kStreetZ, halfZ)};
}

SceneObject& buildCityMap(platform::Scene& scene) {
    SceneObject& city = scene.create("GenelMap");
    const Looks looks{makeMaterial(scene, "CityAsphalt", {0.32f, 0.32f, 0.34f, 1}, "asphalt"),
                      makeMaterial(scene, "LaneMarking", {0.95f, 0.95f, 0.92f, 1}),
                      makeMaterial(scene, "Pavement", {0.68f, 0.67f, 0.64f, 1})};
    buildStreets(city, looks);
    buildBlocks(city, scene, looks);
    buildTrafficLights(city);
    buildStreetLamps(city);
    putInLayer(*city.child("Blocks"), layers::kScenery);
    putInLayer(*city.child("StreetLamps"), layers::kScenery);
    buildPedestrians(city);
    return city;
}

}  // namespace scenes
