/*
 * Fills one city block with buildings or with the open place the city plan names for it. The
 * choice is made by lot index, and each builder then works from the lot's size and centre in the
 * block's own space. Nothing is random: heights, colours, trees and parked cars come from small
 * sums over indices, so the city is the same on every build. Ground-level pieces are raised by the
 * kerb height, as lots lie on top of the pavement slab.
 */
#include "scenes/CityLots.h"

#include <array>
#include <string>

#include "core/SceneNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"
#include "scenes/TrafficCarModel.h"
#include "traffic/CityPlan.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;
using namespace traffic::plan;

// Buildings as fractions of the lot (centre -0.5..0.5 in x and z, footprint fractions) and a
// height; four layouts used in turn, so the skyline varies.
struct BuildingPlan {
    // A height of 0 marks an unused slot, which lets layouts with three buildings fit the fixed
    // four.
    float x, z, width, depth, height;
};
// clang-format off
constexpr std::array<std::array<BuildingPlan, 4>, 4> kLayouts = {{
    {{{-0.25f, -0.25f, 0.44f, 0.44f, 24}, {0.25f, -0.25f, 0.44f, 0.44f, 12}, {-0.25f, 0.25f, 0.44f, 0.44f, 16},
      {0.25f, 0.25f, 0.44f, 0.44f, 36}}},
    {{{0, -0.27f, 0.94f, 0.4f, 14}, {-0.25f, 0.25f, 0.44f, 0.44f, 45}, {0.25f, 0.25f, 0.44f, 0.44f, 20},
      {0, 0, 0, 0, 0}}},
    {{{-0.27f, 0, 0.4f, 0.94f, 30}, {0.25f, -0.25f, 0.44f, 0.44f, 10}, {0.25f, 0.25f, 0.44f, 0.44f, 18},
      {0, 0, 0, 0, 0}}},
    {{{0, 0, 0.7f, 0.7f, 60}, {-0.4f, -0.4f, 0.16f, 0.16f, 8}, {0.4f, 0.4f, 0.16f, 0.16f, 9},
      {0.4f, -0.4f, 0.16f, 0.16f, 7}}},
}};
// clang-format on

constexpr std::array<glm::vec4, 7> kFacades = {{{0.78f, 0.74f, 0.68f, 1},
                                                {0.55f, 0.6f, 0.68f, 1},
                                                {0.7f, 0.5f, 0.42f, 1},
                                                {0.85f, 0.85f, 0.82f, 1},
                                                {0.45f, 0.5f, 0.55f, 1},
                                                {0.62f, 0.55f, 0.45f, 1},
                                                {0.8f, 0.68f, 0.5f, 1}}};

// The first entry of the plan that matches wins, and a lot without an entry gets buildings.
Lot kindOf(int i, int j) {
    for (const OpenPlace& p : kOpenPlaces)
        if (p.i == i && p.j == j) return p.kind;
    return Lot::Buildings;
}

// In these two-part vectors x is the world's x and y is the world's z.
glm::vec2 size(const LotArea& lot) { return lot.max - lot.min; }
glm::vec2 centre(const LotArea& lot) { return (lot.min + lot.max) / 2.0f; }

// Building n of a block, on the kerb, in facade colour `tint` of kFacades.
SceneObject& building(SceneObject& block, platform::Scene& scene, int n, glm::vec3 footprint, glm::vec2 at,
                      std::size_t tint) {
    Material& facade = sharedMaterial(scene, "Facade" + std::to_string(tint), kFacades[tint], "windows");
    // The box is placed by its centre, so half the height is added to stand it on the kerb.
    // Children of the returned object therefore measure their height from the middle of the
    // building, not from the ground.
    SceneObject& b =
        addSolidBox(block, "Bina" + std::to_string(n), footprint, facade, {at.x, footprint.y / 2 + kKerbHeight, at.y});
    b.setTag(std::string(core::names::kTagBina));
    return b;
}

void buildBuildings(SceneObject& block, platform::Scene& scene, const LotArea& lot) {
    // Adding 2 keeps the seed positive for the outer ring, where i and j are -1: lot (-1, -1)
    // gives 1 * 7 + 1 * 3 = 10, and 10 % 4 picks the layout at index 2.
    const int seed = (lot.i + 2) * 7 + (lot.j + 2) * 3;
    const auto& layout = kLayouts[static_cast<std::size_t>(seed) % kLayouts.size()];
    const glm::vec2 s = size(lot), c = centre(lot);
    // The outer ring is lower, so the city reads as rising towards its middle.
    const bool outer = lot.i < 0 || lot.j < 0 || lot.i + 1 >= kAvenues || lot.j + 1 >= kStreets;
    int n = 0;
    for (const BuildingPlan& b : layout) {
        if (b.height <= 0) continue;
        // The last factor steps through 1, 1.15 and 1.3. With seed 10 in the outer ring, the first
        // building of layout 2 becomes 30 * 0.6 * 1.15 = 20.7 high.
        const float height = b.height * (outer ? 0.6f : 1.0f) * (1 + 0.15f * static_cast<float>((seed + n) % 3));
        const std::size_t tint = static_cast<std::size_t>(seed + n) % kFacades.size();
        // Raised after height and colour are chosen, so those count from 0 while the "Bina" names
        // count from 1. Unused slots take no number.
        ++n;
        building(block, scene, n, {b.width * s.x, height, b.depth * s.y}, c + glm::vec2(b.x * s.x, b.z * s.y), tint);
    }
}

void addTree(SceneObject& parent, platform::Scene& scene, int n, glm::vec2 at, float height) {
    Material& bark = sharedMaterial(scene, "Bark", {0.35f, 0.24f, 0.15f, 1});
    // Odd and even trees use different material names as well as different colours, so a name
    // stands for one colour only.
    Material& leaves = sharedMaterial(scene, n % 2 ? "Leaves" : "LeavesDark",
                                      n % 2 ? glm::vec4(0.22f, 0.48f, 0.2f, 1) : glm::vec4(0.15f, 0.36f, 0.16f, 1));
    SceneObject& tree = addEmpty(parent, "Tree" + std::to_string(n), {at.x, kKerbHeight, at.y});
    // The trunk fills the lower half of the height. The crown's centre sits at 0.65 of it, low
    // enough for the crown to cover the trunk's top.
    addSolidBox(tree, "Trunk", {0.4f, height * 0.5f, 0.4f}, bark, {0, height * 0.25f, 0});
    addMeshPart(tree, "Crown", Mesh::sphere(height * 0.55f), leaves, {0, height * 0.65f, 0});
}

// Trees on a grid inside the lot, leaving its middle open.
void addTrees(SceneObject& block, platform::Scene& scene, const LotArea& lot, int perSide, float keepClear) {
    const glm::vec2 s = size(lot), c = centre(lot);
    int n = 0;
    for (int a = 0; a < perSide; ++a)
        for (int b = 0; b < perSide; ++b) {
            // Gives the centre of each grid cell as a fraction of the lot: 5 per side yields -0.4,
            // -0.2, 0, 0.2 and 0.4.
            const glm::vec2 f{(static_cast<float>(a) + 0.5f) / static_cast<float>(perSide) - 0.5f,
                              (static_cast<float>(b) + 0.5f) / static_cast<float>(perSide) - 0.5f};
            // Both coordinates must be near the middle for a tree to be dropped. The park's 5 per
            // side with 0.12 loses just the centre one and keeps 24; the square's 4 per side with
            // 0.3 loses the inner four and keeps 12.
            if (std::abs(f.x) < keepClear && std::abs(f.y) < keepClear) continue;
            // The factor 0.9 draws the grid in from the lot's edge, and the heights run from 6 to
            // 9.
            addTree(block, scene, ++n, c + f * s * 0.9f, 6 + static_cast<float>((a * 3 + b) % 4));
        }
}

void buildPark(SceneObject& block, platform::Scene& scene, const LotArea& lot) {
    const glm::vec2 s = size(lot), c = centre(lot);
    addMeshPart(block, "Lawn", Mesh::box({s.x, 0.02f, s.y}), sharedMaterial(scene, "ParkLawn", {0.3f, 0.55f, 0.25f, 1}),
                {c.x, kKerbHeight + 0.01f, c.y});
    Material& path = sharedMaterial(scene, "ParkPath", {0.75f, 0.68f, 0.52f, 1});
    // The lawn's top is 0.02 above the kerb and the paths' top 0.035, so the paths show over the
    // grass instead of sharing its surface.
    addMeshPart(block, "PathX", Mesh::box({s.x, 0.03f, 3}), path, {c.x, kKerbHeight + 0.02f, c.y});
    addMeshPart(block, "PathZ", Mesh::box({3, 0.03f, s.y}), path, {c.x, kKerbHeight + 0.02f, c.y});
    addTrees(block, scene, lot, 5, 0.12f);
    addSolidBox(block, "Pond", {14, 0.3f, 10}, sharedMaterial(scene, "Pond", {0.2f, 0.4f, 0.6f, 1}),
                {c.x + s.x * 0.25f, kKerbHeight + 0.15f, c.y + s.y * 0.25f});
}

void buildSquare(SceneObject& block, platform::Scene& scene, const LotArea& lot) {
    const glm::vec2 s = size(lot), c = centre(lot);
    addMeshPart(block, "Paving", Mesh::box({s.x, 0.02f, s.y}),
                sharedMaterial(scene, "SquarePaving", {0.78f, 0.72f, 0.62f, 1}, "checker"),
                {c.x, kKerbHeight + 0.01f, c.y});
    Material& stone = sharedMaterial(scene, "FountainStone", {0.7f, 0.7f, 0.68f, 1});
    addSolidBox(block, "FountainBasin", {12, 0.8f, 12}, stone, {c.x, kKerbHeight + 0.4f, c.y});
    // The basin's top is 0.8 above the kerb and the water's 0.845, so the water shows, and being 1
    // narrower it leaves a stone rim of 0.5 all round.
    addMeshPart(block, "FountainWater", Mesh::box({11, 0.05f, 11}),
                sharedMaterial(scene, "Pond", {0.2f, 0.4f, 0.6f, 1}), {c.x, kKerbHeight + 0.82f, c.y});
    addSolidBox(block, "Monument", {1.6f, 7, 1.6f}, stone, {c.x, kKerbHeight + 3.5f, c.y});
    addTrees(block, scene, lot, 4, 0.3f);
}

void buildCarPark(SceneObject& block, platform::Scene& scene, const LotArea& lot) {
    const glm::vec2 s = size(lot), c = centre(lot);
    addMeshPart(block, "Tarmac", Mesh::box({s.x, 0.02f, s.y}),
                sharedMaterial(scene, "CarParkBays", {0.35f, 0.35f, 0.37f, 1}, "parkingBay"),
                {c.x, kKerbHeight + 0.01f, c.y});
    // Parked cars in two rows, solid, of the traffic's kinds and paints.
    constexpr CarKind kinds[] = {CarKind::Saloon, CarKind::Hatchback, CarKind::Van, CarKind::Saloon,
                                 CarKind::Hatchback};
    constexpr glm::vec4 paints[] = {kRed, kSilver, kWhite, kBlue, kBlack, kGreen, kBeige};
    int n = 0;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 8; ++k) {
            // Leaves out bays 0 and 4 in the first row and 1 and 5 in the second, so 12 of the 16
            // bays hold a car.
            if ((k * 5 + row * 3) % 4 == 0) continue;  // empty bays
            const glm::vec2 at = c + glm::vec2((static_cast<float>(k) - 3.5f) * 9.0f, (row ? 1.0f : -1.0f) * 18.0f);
            SceneObject& car = addEmpty(block, "ParkedCar" + std::to_string(++n), {at.x, kKerbHeight, at.y},
                                        {0, row ? 180.0f : 0.0f, 0});
            // The name above has already raised n, so the first car takes index 1 of both lists: a
            // silver hatchback. The remainders must match the lengths of the lists, 5 and 7.
            const TrafficCarParts parts = buildTrafficCarModel(car, kinds[n % 5], paints[n % 7]);
            auto& box = car.add<platform::BoxCollider>(parts.size);
            // Lifts the box by half its height so that its bottom is level with the car's origin.
            box.center = {0, parts.size.y / 2, 0};
        }
}

void buildPoliceStation(SceneObject& block, platform::Scene& scene, const LotArea& lot) {
    const glm::vec2 c = centre(lot);
    // The station fronts the avenue the free-drive car starts on, set back behind a forecourt.
    const glm::vec3 footprint{36, 14, 60};
    // Leaves 3 between the lot's low-x edge and the front wall, the strip where the flagpole
    // stands.
    const glm::vec2 at{lot.min.x + 3 + footprint.x / 2, c.y};
    SceneObject& station = building(block, scene, 1, footprint, at, 3);
    Material& blue = sharedMaterial(scene, "StationBlue", {0.1f, 0.2f, 0.55f, 1});
    // Heights here start from the station's middle: 14 / 2 - 2 = 5 puts the band's centre 2 below
    // the roof. The extra 0.1 makes it stand out 0.05 from each wall.
    addMeshPart(station, "Band", Mesh::box({footprint.x + 0.1f, 1.2f, footprint.z + 0.1f}), blue,
                {0, footprint.y / 2 - 2, 0});
    // Sits 0.1 in front of the wall, which is 0.05 clear of the band, so the band does not hide
    // the lettering.
    SceneObject& sign = addEmpty(station, "Sign", {-footprint.x / 2 - 0.1f, footprint.y / 2 - 2, 0}, {0, 90, 0});
    auto& text = sign.add<platform::Text3D>();
    text.setText("POLİS");
    text.setColor({1, 1, 1, 1});
    text.characterSize = 1.1f;
    addSolidBox(block, "FlagPole", {0.2f, 10, 0.2f}, sharedMaterial(scene, "Steel", {0.7f, 0.7f, 0.72f, 1}),
                {lot.min.x + 1.5f, kKerbHeight + 5, c.y + 20});
    // Behind it, the yard of parked police vans and a low garage.
    building(block, scene, 2, {30, 6, 30}, {lot.max.x - 18, lot.min.y + 18}, 4);
}

}  // namespace

// The switch has no default, so a new kind of lot needs its own case here or its block stays bare
// pavement.
void buildLot(SceneObject& block, platform::Scene& scene, const LotArea& lot) {
    switch (kindOf(lot.i, lot.j)) {
        case Lot::Buildings: buildBuildings(block, scene, lot); break;
        case Lot::Square: buildSquare(block, scene, lot); break;
        case Lot::Park: buildPark(block, scene, lot); break;
        case Lot::CarPark: buildCarPark(block, scene, lot); break;
        case Lot::PoliceStation: buildPoliceStation(block, scene, lot); break;
    }
}

}  // namespace scenes
