#pragma once
#include <array>
#include <cstdint>

#include <glm/vec4.hpp>

// The city as data: one lane graph (the avenues and streets, which meet in junctions) and the
// tables of what lives on it. The scene builders derive the streets, the blocks and buildings,
// the traffic routes, the lights and the pedestrian paths from these tables alone.
//
// World axes: +x east, +z north, +y up. Traffic keeps right; every road has one lane each way.
namespace traffic::plan {

// Avenues run north-south at these x; streets run east-west at these z. Every avenue meets every
// street in a junction, and neighbouring junctions are joined by a road: a 6 x 6 lane graph.
inline constexpr std::array<float, 6> kAvenueX = {-270, -150, -30, 90, 210, 330};
inline constexpr std::array<float, 6> kStreetZ = {-240, -120, 0, 120, 240, 360};
inline constexpr int kAvenues = static_cast<int>(kAvenueX.size());
inline constexpr int kStreets = static_cast<int>(kStreetZ.size());

inline constexpr float kRoadHalfWidth = 7;  // kerb to road centre: two 7 m lanes
inline constexpr float kLaneOffset = 3.5f;  // lane centre to road centre, on the right
inline constexpr float kPavementWidth = 3;
inline constexpr float kKerbHeight = 0.15f;
inline constexpr float kOuterLot = 50;  // the ring of lots outside the outermost roads
// Along each approach, measured back from the junction centre: the zebra crossing spans the
// pavement's band, then comes the stop line and, just behind it, the red light's stop zone.
inline constexpr float kZebraNear = kRoadHalfWidth;
inline constexpr float kZebraFar = kRoadHalfWidth + kPavementWidth;
inline constexpr float kStopLine = kZebraFar + 1;
inline constexpr float kStopZoneCentre = kStopLine + 1.5f;

// A block is the lot between avenues i, i + 1 and streets j, j + 1 (i, j = 0..4), or, with
// i or j of -1 or 5, a lot of the outer ring.
enum class Lot : std::uint8_t { Buildings, Square, Park, CarPark, PoliceStation };
struct OpenPlace {
    int i, j;
    Lot kind;
};
// The free-drive car starts in front of the police station, on avenue 2 northbound.
// clang-format off
inline constexpr OpenPlace kOpenPlaces[] = {
    {2, 1, Lot::PoliceStation}, {2, 2, Lot::Square}, {1, 3, Lot::Park}, {3, 1, Lot::CarPark}, {0, 0, Lot::Park},
};
// clang-format on

// A loop of junctions: the rectangle with corners at avenues i0 < i1 and streets j0 < j1.
// Cars drive it clockwise seen from above (north up the west side, east along the north side),
// so every turn is a right turn and no car crosses an oncoming lane; straight on through the
// junctions between the corners. Pedestrians walk the pavements just inside it, crossing the
// roads inside the rectangle at the zebras.
struct Loop {
    int i0, j0, i1, j1;
};

enum class CarKind : std::uint8_t { Taxi, Truck, Saloon, Hatchback, Van };

// One traffic car, in the order of the traffic-car names (the taxi first, then "BotCar2"...).
// `start` is where on its loop it is placed, as a fraction of the loop's length.
struct CarRoute {
    CarKind kind;
    glm::vec4 paint;
    Loop loop;
    float start;
    float maxSpeed;  // metres per second
};

inline constexpr glm::vec4 kTaxiYellow{0.98f, 0.78f, 0.05f, 1};
inline constexpr glm::vec4 kWhite{0.92f, 0.92f, 0.9f, 1};
inline constexpr glm::vec4 kBlack{0.08f, 0.08f, 0.09f, 1};
inline constexpr glm::vec4 kSilver{0.66f, 0.68f, 0.7f, 1};
inline constexpr glm::vec4 kRed{0.7f, 0.08f, 0.07f, 1};
inline constexpr glm::vec4 kBlue{0.1f, 0.22f, 0.6f, 1};
inline constexpr glm::vec4 kGreen{0.12f, 0.42f, 0.22f, 1};
inline constexpr glm::vec4 kOrange{0.9f, 0.42f, 0.08f, 1};
inline constexpr glm::vec4 kBeige{0.8f, 0.72f, 0.55f, 1};
inline constexpr glm::vec4 kNavy{0.07f, 0.1f, 0.25f, 1};

// Most loops run round the blocks in the middle of the city (between avenues and streets 1 and
// 4), side by side so that the streets there have traffic both ways; one loop on each edge strip
// beside the middle brings the other way to the outer avenues and streets of the middle, and
// three go round the south-west corner and the city's edge, asleep out there until the player
// comes (the activation volumes cover the middle and the strips). The lane the free-drive car
// stands in (avenue 2 northbound between streets 1 and 2) is on no loop's west side, so no
// traffic queues behind a parked player at the start; three loops turn north into avenue 2 at
// street 2, just ahead of it.
// clang-format off
inline constexpr std::array<CarRoute, 32> kCarRoutes = {{
    {CarKind::Taxi, kTaxiYellow, {1, 1, 3, 3}, 0.1f, 13},
    {CarKind::Saloon, kSilver, {0, 0, 2, 2}, 0.05f, 13},
    {CarKind::Hatchback, kRed, {2, 2, 4, 4}, 0.6f, 12},
    {CarKind::Truck, kWhite, {0, 0, 5, 5}, 0.02f, 11},
    {CarKind::Saloon, kBlack, {1, 1, 2, 2}, 0.3f, 13},
    {CarKind::Van, kWhite, {1, 1, 3, 2}, 0.4f, 12},
    {CarKind::Hatchback, kBlue, {3, 1, 4, 2}, 0.5f, 12},
    {CarKind::Saloon, kBeige, {1, 2, 2, 3}, 0.7f, 13},
    {CarKind::Saloon, kNavy, {2, 2, 3, 3}, 0.15f, 13},
    {CarKind::Hatchback, kGreen, {3, 2, 4, 3}, 0.35f, 12},
    {CarKind::Van, kSilver, {1, 3, 2, 4}, 0.8f, 12},
    {CarKind::Saloon, kRed, {2, 3, 3, 4}, 0.55f, 13},
    {CarKind::Hatchback, kOrange, {3, 3, 4, 4}, 0.25f, 12},
    {CarKind::Saloon, kWhite, {0, 1, 1, 4}, 0.6f, 13},
    {CarKind::Truck, kBlue, {4, 1, 5, 4}, 0.55f, 11},
    {CarKind::Saloon, kSilver, {1, 0, 4, 1}, 0.75f, 13},
    {CarKind::Hatchback, kBlack, {1, 4, 4, 5}, 0.45f, 12},
    {CarKind::Van, kRed, {1, 2, 2, 4}, 0.9f, 12},
    {CarKind::Saloon, kGreen, {1, 2, 3, 3}, 0.65f, 13},
    {CarKind::Hatchback, kSilver, {1, 2, 3, 4}, 0.65f, 12},
    {CarKind::Saloon, kBlue, {0, 0, 2, 2}, 0.97f, 13},
    {CarKind::Saloon, kBeige, {3, 2, 4, 3}, 0.05f, 13},
    {CarKind::Hatchback, kWhite, {1, 2, 2, 3}, 0.1f, 12},
    {CarKind::Van, kNavy, {1, 1, 3, 2}, 0.25f, 12},
    {CarKind::Saloon, kOrange, {3, 1, 4, 3}, 0.65f, 13},
    {CarKind::Hatchback, kRed, {2, 3, 3, 4}, 0.95f, 12},
    {CarKind::Saloon, kBlack, {1, 1, 3, 3}, 0.6f, 13},
    {CarKind::Truck, kOrange, {2, 2, 4, 4}, 0.1f, 11},
    {CarKind::Saloon, kSilver, {3, 1, 4, 2}, 0.0f, 13},
    {CarKind::Hatchback, kBeige, {1, 2, 3, 3}, 0.05f, 12},
    {CarKind::Saloon, kGreen, {2, 3, 4, 4}, 0.75f, 13},
    {CarKind::Van, kBlue, {2, 3, 4, 4}, 0.25f, 12},
}};
// clang-format on

// One pedestrian: a loop of blocks walked on the pavements inside it, a walking speed (metres
// per second) and clothes.
struct Walk {
    Loop loop;
    float start;
    float maxSpeed;
    glm::vec4 top;
    glm::vec4 trousers;
};

inline constexpr glm::vec4 kDenim{0.2f, 0.27f, 0.45f, 1};
inline constexpr glm::vec4 kCharcoal{0.18f, 0.18f, 0.2f, 1};
inline constexpr glm::vec4 kKhaki{0.55f, 0.5f, 0.35f, 1};

// The police station's forecourt (block 2, 1) is on no walk, so nobody walks into the parked
// free-drive car.
// clang-format off
inline constexpr std::array<Walk, 24> kWalks = {{
    {{2, 2, 3, 3}, 0.0f, 1.4f, kRed, kDenim},
    {{2, 2, 3, 3}, 0.5f, 1.3f, kWhite, kCharcoal},
    {{1, 2, 2, 3}, 0.2f, 1.5f, kGreen, kKhaki},
    {{1, 3, 2, 4}, 0.7f, 1.2f, kOrange, kDenim},
    {{0, 0, 1, 1}, 0.1f, 1.6f, kBlue, kCharcoal},
    {{3, 1, 5, 2}, 0.3f, 1.4f, kBeige, kDenim},
    {{3, 2, 4, 3}, 0.9f, 1.7f, kNavy, kKhaki},
    {{1, 2, 3, 3}, 0.4f, 1.3f, kSilver, kCharcoal},
    {{0, 3, 2, 4}, 0.6f, 1.5f, kRed, kCharcoal},
    {{3, 3, 5, 4}, 0.15f, 1.8f, kWhite, kDenim},
    {{4, 0, 5, 1}, 0.8f, 1.2f, kGreen, kCharcoal},
    {{3, 0, 4, 1}, 0.45f, 1.4f, kOrange, kKhaki},
    {{2, 3, 3, 5}, 0.05f, 1.6f, kBlue, kDenim},
    {{0, 1, 1, 3}, 0.55f, 1.3f, kBeige, kCharcoal},
    {{4, 2, 5, 4}, 0.35f, 1.5f, kBlack, kDenim},
    {{1, 4, 3, 5}, 0.65f, 1.4f, kRed, kKhaki},
    {{3, 4, 5, 5}, 0.25f, 1.7f, kWhite, kCharcoal},
    {{0, 4, 1, 5}, 0.75f, 1.2f, kNavy, kDenim},
    {{1, 0, 2, 1}, 0.85f, 1.5f, kGreen, kDenim},
    {{2, 4, 4, 5}, 0.5f, 1.3f, kOrange, kCharcoal},
    {{2, 2, 4, 3}, 0.7f, 1.6f, kSilver, kKhaki},
    {{0, 2, 1, 3}, 0.3f, 1.4f, kBlue, kCharcoal},
    {{4, 1, 5, 2}, 0.95f, 1.8f, kBeige, kDenim},
    {{1, 1, 2, 2}, 0.15f, 1.25f, kRed, kCharcoal},
}};
// clang-format on

}  // namespace traffic::plan
