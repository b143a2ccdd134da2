#include "scenes/CityMap.h"

#include <array>
#include <string>

#include "core/SceneNames.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;

// Streets run along x and along z at these coordinates, so every pair meets in a junction
// (4 x 4 = 16 junctions). Each street has one lane each way.
constexpr std::array<float, 4> kStreets = {-90, -30, 30, 90};
constexpr float kCityHalf = 120;       // the street grid ends here, at the outer blocks' edge
constexpr float kRoadWidth = 14;       // two 7 m lanes
constexpr float kSidewalkWidth = 3;
constexpr float kCurbHeight = 0.15f;
constexpr float kBlockGap = kRoadWidth / 2 + kSidewalkWidth;  // street centre to building lot

// Per block: buildings as fractions of the lot (x, z centre in -0.5..0.5), footprint fractions
// and a height. Four layouts, used in turn, so the skyline varies.
struct BuildingPlan {
    float x, z, width, depth, height;
};
constexpr std::array<std::array<BuildingPlan, 4>, 4> kBlockLayouts = {{
    {{{-0.25f, -0.25f, 0.42f, 0.42f, 24}, {0.25f, -0.25f, 0.42f, 0.42f, 12}, {-0.25f, 0.25f, 0.42f, 0.42f, 16},
      {0.25f, 0.25f, 0.42f, 0.42f, 36}}},
    {{{0, -0.25f, 0.9f, 0.42f, 14}, {-0.25f, 0.25f, 0.42f, 0.42f, 45}, {0.25f, 0.25f, 0.42f, 0.42f, 20},
      {0, 0, 0.1f, 0.1f, 0}}},
    {{{-0.25f, 0, 0.42f, 0.9f, 30}, {0.25f, -0.25f, 0.42f, 0.42f, 10}, {0.25f, 0.25f, 0.42f, 0.42f, 18},
      {0, 0, 0.1f, 0.1f, 0}}},
    {{{0, 0, 0.8f, 0.8f, 60}, {0, 0, 0.1f, 0.1f, 0}, {0, 0, 0.1f, 0.1f, 0}, {0, 0, 0.1f, 0.1f, 0}}},
}};

constexpr std::array<glm::vec4, 5> kFacadeTints = {{{0.78f, 0.74f, 0.68f, 1},
                                                   {0.55f, 0.6f, 0.68f, 1},
                                                   {0.7f, 0.5f, 0.42f, 1},
                                                   {0.85f, 0.85f, 0.82f, 1},
                                                   {0.45f, 0.5f, 0.55f, 1}}};

// The lot edges between streets along one axis: the outer edge, then the streets.
std::array<float, 5> lotEdges() { return {-kCityHalf, kStreets[0], kStreets[1], kStreets[2], kStreets[3]}; }

void buildStreets(SceneObject& city, Material& asphalt, Material& marking) {
    SceneObject& streets = addEmpty(city, "Streets", {0, 0, 0});
    const float length = 2 * kCityHalf;
    for (std::size_t i = 0; i < kStreets.size(); ++i) {
        const float c = kStreets[i];
        addMeshPart(streets, "StreetX" + std::to_string(i + 1), Mesh::box({length, 0.02f, kRoadWidth}), asphalt,
                    {0, 0.01f, c});
        addMeshPart(streets, "StreetZ" + std::to_string(i + 1), Mesh::box({kRoadWidth, 0.02f, length}), asphalt,
                    {c, 0.012f, 0});
    }
    // Centre lines between the junctions, so the junctions stay clear.
    const std::array<float, 6> stops = {-kCityHalf, kStreets[0], kStreets[1], kStreets[2], kStreets[3], kCityHalf};
    for (std::size_t i = 0; i < kStreets.size(); ++i)
        for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
            const float from = stops[k] + (k > 0 ? kRoadWidth / 2 : 0);
            const float to = stops[k + 1] - (k + 2 < stops.size() ? kRoadWidth / 2 : 0);
            const float mid = (from + to) / 2, len = to - from;
            const std::string tag = std::to_string(i + 1) + "_" + std::to_string(k + 1);
            addMeshPart(streets, "LineX" + tag, Mesh::box({len, 0.01f, 0.25f}), marking, {mid, 0.03f, kStreets[i]});
            addMeshPart(streets, "LineZ" + tag, Mesh::box({0.25f, 0.01f, len}), marking, {kStreets[i], 0.03f, mid});
        }
}

void buildBlock(SceneObject& blocks, int index, float x0, float x1, float z0, float z1, Material& sidewalk,
                platform::Scene& scene) {
    const std::string name = "Block" + std::to_string(index);
    // Lots start where the sidewalk of each neighbouring street ends; the outer edge has none.
    const float lx0 = x0 == -kCityHalf ? x0 : x0 + kBlockGap, lx1 = x1 == kCityHalf ? x1 : x1 - kBlockGap;
    const float lz0 = z0 == -kCityHalf ? z0 : z0 + kBlockGap, lz1 = z1 == kCityHalf ? z1 : z1 - kBlockGap;
    // The sidewalk slab covers the lot and its sidewalks.
    const float sx0 = x0 == -kCityHalf ? x0 : x0 + kRoadWidth / 2, sx1 = x1 == kCityHalf ? x1 : x1 - kRoadWidth / 2;
    const float sz0 = z0 == -kCityHalf ? z0 : z0 + kRoadWidth / 2, sz1 = z1 == kCityHalf ? z1 : z1 - kRoadWidth / 2;
    SceneObject& block = addEmpty(blocks, name, {(lx0 + lx1) / 2, 0, (lz0 + lz1) / 2});
    addSolidBox(block, "Sidewalk", {sx1 - sx0, kCurbHeight, sz1 - sz0}, sidewalk,
                {(sx0 + sx1) / 2 - (lx0 + lx1) / 2, kCurbHeight / 2, (sz0 + sz1) / 2 - (lz0 + lz1) / 2});
    const float w = lx1 - lx0, d = lz1 - lz0;
    const auto& layout = kBlockLayouts[static_cast<std::size_t>(index) % kBlockLayouts.size()];
    int n = 0;
    for (const BuildingPlan& b : layout) {
        if (b.height <= 0) continue;
        const glm::vec4 tint = kFacadeTints[static_cast<std::size_t>(index + n) % kFacadeTints.size()];
        Material& facade = makeMaterial(scene, name + "Facade" + std::to_string(n), tint, "windows");
        SceneObject& building = addSolidBox(block, "Bina" + std::to_string(++n), {b.width * w, b.height, b.depth * d},
                                            facade, {b.x * w, b.height / 2 + kCurbHeight, b.z * d});
        building.setTag(std::string(core::names::kTagBina));
    }
}

void buildBlocks(SceneObject& city, Material& sidewalk, platform::Scene& scene) {
    SceneObject& blocks = addEmpty(city, "Blocks", {0, 0, 0});
    const auto edges = lotEdges();
    int index = 0;
    for (std::size_t ix = 0; ix < edges.size(); ++ix)
        for (std::size_t iz = 0; iz < edges.size(); ++iz) {
            const float x1 = ix + 1 < edges.size() ? edges[ix + 1] : kCityHalf;
            const float z1 = iz + 1 < edges.size() ? edges[iz + 1] : kCityHalf;
            buildBlock(blocks, ++index, edges[ix], x1, edges[iz], z1, sidewalk, scene);
        }
}

void buildStreetLights(SceneObject& city, platform::Scene& scene) {
    SceneObject& lights = addEmpty(city, "JunctionLights", {0, 0, 0});
    Material& pole = makeMaterial(scene, "LightPole", {0.2f, 0.2f, 0.22f, 1});
    int n = 0;
    for (float x : kStreets)
        for (float z : kStreets) {
            const glm::vec3 corner{x + kRoadWidth / 2 + 1, 0, z + kRoadWidth / 2 + 1};
            SceneObject& post = addMeshPart(lights, "Pole" + std::to_string(++n), Mesh::cylinder(0.2f, 7), pole,
                                            corner + glm::vec3(0, 3.5f, 0));
            SceneObject& lamp = addEmpty(post, "Lamp", {0, 3.6f, 0});
            auto& light = lamp.add<platform::Light>();
            light.range = 18;
            light.intensity = 0.6f;
            light.setColor({1, 0.9f, 0.7f, 1});
        }
}

float gridCoordinate(int half) {
    const auto i = static_cast<std::size_t>(half / 2);
    if (half % 2 == 0) return kStreets[i];
    return (kStreets[i] + kStreets[i + 1]) / 2;
}

}  // namespace

int cityGridHalfBlocks() { return 2 * static_cast<int>(kStreets.size() - 1); }

glm::vec3 cityStreetPoint(int halfX, int halfZ) { return {gridCoordinate(halfX), 0, gridCoordinate(halfZ)}; }

SceneObject& buildCityMap(platform::Scene& scene) {
    SceneObject& city = scene.create("GenelMap");
    Material& asphalt = makeMaterial(scene, "CityAsphalt", {0.32f, 0.32f, 0.34f, 1}, "asphalt");
    Material& marking = makeMaterial(scene, "LaneMarking", {0.95f, 0.9f, 0.6f, 1});
    Material& sidewalk = makeMaterial(scene, "Sidewalk", {0.68f, 0.67f, 0.64f, 1});
    buildStreets(city, asphalt, marking);
    buildBlocks(city, sidewalk, scene);
    buildStreetLights(city, scene);
    return city;
}

}  // namespace scenes
