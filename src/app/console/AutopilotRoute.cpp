/*
 * Turns a timed level into the polyline the autopilot follows. `autopilotRoute` picks a builder by
 * series: checkpoint levels are traced over the street grid and shifted into the right-hand lane,
 * races are sampled along the track, and parking is a short approach to the bay. Level numbers
 * count from 1 and index the level tables directly, so they must lie within them.
 */
#include "app/console/AutopilotRoute.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "levels/CheckpointRoutes.h"
#include "levels/ParkingLayouts.h"
#include "levels/RaceTrackCourses.h"
#include "scenes/CityMap.h"
#include "scenes/ParkingMap.h"
#include "scenes/RaceTrackMap.h"

namespace app {
namespace {

using levels::StreetPlace;

constexpr float kLaneOffset = 3.5f;    // the right-hand lane's centre from the street's middle
constexpr float kRaceSample = 4;       // metres between points of the circuit
constexpr float kBeyondFinish = 20;    // driven past a final gate, so the car keeps its speed through it
constexpr float kParkingApproach = 6;  // the straight the car takes into the bay

// Heading 0 faces +z and 90 faces +x.
glm::vec3 facing(float headingDegrees) {
    const float h = glm::radians(headingDegrees);
    return {std::sin(h), 0, std::cos(h)};
}

// Only even coordinates count as streets: {2,1} and {2,5} share the street x = 2, while {3,1} and
// {3,5} share none.
bool onSameStreet(StreetPlace a, StreetPlace b) { return (a.x == b.x && a.x % 2 == 0) || (a.z == b.z && a.z % 2 == 0); }

// The junction where the street through `a` meets the street through `b`, if there is one.
std::optional<StreetPlace> corner(StreetPlace a, StreetPlace b) {
    // For {2,3} and {5,4} this gives {2,4}. When both junctions exist the first one wins; {2,3}
    // and {4,5} lie on parallel streets and have none.
    if (a.x % 2 == 0 && b.z % 2 == 0) return StreetPlace{a.x, b.z};
    if (b.x % 2 == 0 && a.z % 2 == 0) return StreetPlace{b.x, a.z};
    return std::nullopt;
}

// The polyline moved `offset` metres to the right of its driving direction, corners included.
std::vector<glm::vec3> keepRight(const std::vector<glm::vec3>& middle, float offset) {
    const auto rightOf = [](glm::vec3 from, glm::vec3 to) {
        const glm::vec3 d = glm::normalize(to - from);
        return glm::vec3(d.z, 0, -d.x);
    };
    std::vector<glm::vec3> out;
    // Needs at least two points, and neighbours must differ, or the normalised direction is
    // undefined. The first and last points have one segment, which serves as both sides.
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const glm::vec3 in = i > 0 ? rightOf(middle[i - 1], middle[i]) : rightOf(middle[i], middle[i + 1]);
        const glm::vec3 ahead = i + 1 < middle.size() ? rightOf(middle[i], middle[i + 1]) : in;
        // Dividing by this keeps the corner at the full offset from both segments. On a straight
        // it is 2 and the shift is 3.5 m; at a right angle it is 1 and the shift is about 4.95 m
        // along the diagonal. Near a U-turn it approaches 0 and the point would fly off, so the
        // incoming side alone is used.
        const float meet = 1 + glm::dot(in, ahead);
        out.push_back(middle[i] + (meet > 0.1f ? offset * (in + ahead) / meet : offset * in));
    }
    return out;
}

std::optional<AutopilotRoute> checkpointRoute(int number) {
    const levels::CheckpointRoute& row = levels::kCheckpointRoutes[static_cast<std::size_t>(number - 1)];
    std::vector<StreetPlace> places{row.start};
    for (int i = 0; i < row.count; ++i) {
        const StreetPlace to = row.chain[static_cast<std::size_t>(i)];
        // A junction is added only between places with no common street, so it never coincides
        // with either of them.
        if (!onSameStreet(places.back(), to)) {
            const std::optional<StreetPlace> turn = corner(places.back(), to);
            if (!turn) return std::nullopt;
            places.push_back(*turn);
        }
        places.push_back(to);
    }
    std::vector<glm::vec3> middle;
    for (StreetPlace p : places) middle.push_back(scenes::cityStreetPoint(p.x, p.z));
    // Reads the last two points, so the row must have at least one place in its chain after the
    // start.
    const glm::vec3 last = middle.back(), before = middle[middle.size() - 2];
    middle.push_back(last + glm::normalize(last - before) * kBeyondFinish);
    return AutopilotRoute{keepRight(middle, kLaneOffset), false, false};
}

AutopilotRoute raceRoute(int number) {
    const levels::RaceTrackCourse& course = levels::kRaceTrackCourses[static_cast<std::size_t>(number - 1)];
    const float end =
        scenes::raceTrackLapLength() * static_cast<float>(course.laps) - scenes::kStartLineBehindSpawn + kBeyondFinish;
    AutopilotRoute route;
    for (float along = 0; along < end; along += kRaceSample)
        route.points.push_back(scenes::raceTrackPose(along).position);
    // The loop stops short of `end`, so the exact end is added here: an end at 10 m gives points
    // at 0, 4, 8 and 10.
    route.points.push_back(scenes::raceTrackPose(end).position);
    return route;
}

AutopilotRoute parkingRoute(int number) {
    const levels::ParkingLayout& row = levels::kParkingLayouts[static_cast<std::size_t>(number - 1)];
    const glm::vec3 start = scenes::kParkingLotCentre + glm::vec3(row.start.x, 0, row.start.z);
    const glm::vec3 bay = scenes::kParkingLotCentre + glm::vec3(row.bay.x, 0, row.bay.z);
    const glm::vec3 bayFacing = facing(row.bay.yaw);
    // Backing in when the car starts facing away from the bay's facing.
    const bool reverse = glm::dot(facing(row.start.yaw), bayFacing) < 0;
    // The direction of travel into the bay, opposite to the car's facing when it backs in. For a
    // bay facing +z, the approach point lies 6 m on the -z side going forward and 6 m on the +z
    // side in reverse.
    const glm::vec3 entering = reverse ? -bayFacing : bayFacing;
    return AutopilotRoute{{start, bay - entering * kParkingApproach, bay}, reverse, true};
}

}  // namespace

float AutopilotRoute::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += glm::distance(points[i - 1], points[i]);
    return sum;
}

std::optional<AutopilotRoute> autopilotRoute(levels::TimedLevel level) {
    switch (level.series) {
        case levels::LevelSeries::Checkpoint: return checkpointRoute(level.number);
        case levels::LevelSeries::RaceTrack: return raceRoute(level.number);
        case levels::LevelSeries::Parking: return parkingRoute(level.number);
    }
    return std::nullopt;
}

}  // namespace app
