/*
 * Turns the plan's avenue and street coordinates into world-space points. A car loop holds only
 * its four corner turns, so the straights are the gaps between them; a walk also gets points at
 * each kerb it crosses. Both lists are closed, the last point leading back to the first, and
 * placeOnLoop measures them that way.
 */
#include "traffic/LaneGraph.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace traffic {
namespace {

using namespace plan;

constexpr float kTurnRadius = 2 * kLaneOffset;  // between the two lane centre lines
constexpr float kPavementMiddle = kRoadHalfWidth + kPavementWidth / 2;
constexpr float kKerbStep = 0.3f;  // from the kerb's edge to the road, walking

constexpr glm::vec3 kNorth{0, 0, 1}, kEast{1, 0, 0}, kSouth{0, 0, -1}, kWest{-1, 0, 0};

// The arc starts in the arriving lane and ends in the leaving one, both 3.5 m right of their
// road's middle. At avenue 1, street 1 (x -150, z -120), heading north, it runs from x -146.5, z
// -130.5 to x -139.5, z -123.5.
void addRightTurn(std::vector<glm::vec3>& out, glm::vec3 at, glm::vec3 heading) {
    const glm::vec3 right = LaneGraph::rightOf(heading);
    // A quarter circle tangent to the lane arriving and the lane leaving.
    const glm::vec3 centre = at + right * (kLaneOffset + kTurnRadius) - heading * (kLaneOffset + kTurnRadius);
    for (float degrees : {0.0f, 30.0f, 60.0f, 90.0f}) {
        const float a = glm::radians(degrees);
        out.push_back(centre + kTurnRadius * (-std::cos(a) * right + std::sin(a) * heading));
    }
}

// Walking from `from` to `to` along an avenue's or street's pavement, crossing the roads between.
void addPavementLeg(std::vector<glm::vec3>& out, glm::vec3 from, glm::vec3 to, bool alongX) {
    const float kerb = kKerbHeight;
    // Only the start corner is added; `to` is the next leg's start, so no corner appears twice in
    // the loop.
    out.push_back({from.x, kerb, from.z});
    const float a = alongX ? from.x : from.z, b = alongX ? to.x : to.z;
    const float dir = b > a ? 1.0f : -1.0f;
    const auto& roads = alongX ? kAvenueX : kStreetZ;
    auto at = [&](float s, float y) { return alongX ? glm::vec3(s, y, from.z) : glm::vec3(from.x, y, s); };
    for (int n = 0; n < static_cast<int>(roads.size()); ++n) {
        // Walking south or west takes the roads from the last index down, so the crossings come
        // out in walking order.
        const int k = dir > 0 ? n : static_cast<int>(roads.size()) - 1 - n;
        const float road = roads[static_cast<std::size_t>(k)];
        // Keeps only roads strictly between the two ends, which drops the loop's own boundary
        // roads.
        if ((road - a) * dir <= 0 || (b - road) * dir <= 0) continue;
        const float nearEdge = road - dir * kRoadHalfWidth, farEdge = road + dir * kRoadHalfWidth;
        // Crossing the street at z = 0 northwards gives z -7, -6.7, 6.7 and 7 at heights 0.15, 0,
        // 0 and 0.15.
        out.push_back(at(nearEdge, kerb));
        out.push_back(at(nearEdge + dir * kKerbStep, 0));
        out.push_back(at(farEdge - dir * kKerbStep, 0));
        out.push_back(at(farEdge, kerb));
    }
}

}  // namespace

glm::vec3 LaneGraph::junction(int i, int j) {
    return {kAvenueX[static_cast<std::size_t>(i)], 0, kStreetZ[static_cast<std::size_t>(j)]};
}

std::vector<glm::vec3> LaneGraph::carLoop(Loop loop) {
    std::vector<glm::vec3> out;
    addRightTurn(out, junction(loop.i0, loop.j0), kWest);
    addRightTurn(out, junction(loop.i0, loop.j1), kNorth);
    addRightTurn(out, junction(loop.i1, loop.j1), kEast);
    addRightTurn(out, junction(loop.i1, loop.j0), kSouth);
    return out;
}

std::vector<glm::vec3> LaneGraph::walkLoop(Loop loop) {
    const glm::vec3 sw = junction(loop.i0, loop.j0) + glm::vec3(kPavementMiddle, 0, kPavementMiddle);
    const glm::vec3 nw = junction(loop.i0, loop.j1) + glm::vec3(kPavementMiddle, 0, -kPavementMiddle);
    const glm::vec3 ne = junction(loop.i1, loop.j1) + glm::vec3(-kPavementMiddle, 0, -kPavementMiddle);
    const glm::vec3 se = junction(loop.i1, loop.j0) + glm::vec3(-kPavementMiddle, 0, kPavementMiddle);
    std::vector<glm::vec3> out;
    addPavementLeg(out, sw, nw, false);
    addPavementLeg(out, nw, ne, true);
    addPavementLeg(out, ne, se, false);
    addPavementLeg(out, se, sw, true);
    return out;
}

LaneGraph::Placement LaneGraph::placeOnLoop(const std::vector<glm::vec3>& points, float fraction) {
    const std::size_t n = points.size();
    if (n == 0) return {glm::vec3(0), kNorth, 0};
    float total = 0;
    for (std::size_t k = 0; k < n; ++k) total += glm::distance(points[k], points[(k + 1) % n]);
    // Wraps the fraction into one lap: 1.25 lands where 0.25 does, and -0.25 where 0.75 does.
    float left = total * (fraction - std::floor(fraction));
    for (std::size_t k = 0; k < n; ++k) {
        const glm::vec3 a = points[k], b = points[(k + 1) % n];
        const float length = glm::distance(a, b);
        // Zero-length segments are passed over, as they would divide by zero. On a square with 10
        // m sides, 0.6 gives 24 m, which leaves 4 m along the third side, so the next index is 3.
        if (left <= length && length > 0) {
            glm::vec3 flat{b.x - a.x, 0, b.z - a.z};
            flat = glm::length(flat) > 0 ? glm::normalize(flat) : kNorth;
            return {a + (b - a) * (left / length), flat, static_cast<int>((k + 1) % n)};
        }
        left -= length;
    }
    // Reached when all points coincide, or when rounding leaves a remainder after the last
    // segment.
    return {points[0], kNorth, n > 1 ? 1 : 0};
}

std::vector<LaneGraph::Approach> LaneGraph::approaches() {
    std::vector<Approach> out;
    for (int i = 0; i < kAvenues; ++i)
        for (int j = 0; j < kStreets; ++j) {
            const glm::vec3 at = junction(i, j);
            // Traffic arriving from each neighbour that has a road to this junction.
            const struct {
                bool exists;
                glm::vec3 heading;
                bool onAvenue;
            } from[] = {{j > 0, kNorth, true},
                        {j + 1 < kStreets, kSouth, true},
                        {i > 0, kEast, false},
                        {i + 1 < kAvenues, kWest, false}};
            for (const auto& f : from) {
                if (!f.exists) continue;
                const glm::vec3 right = rightOf(f.heading);
                // Northbound at avenue 2, street 2 (x -30, z 0), the zone lies at x -26.5, z -12.5
                // and the pole at x -22.4, z -11.
                out.push_back({i, j, f.heading, at + right * kLaneOffset - f.heading * kStopZoneCentre,
                               at + right * kPoleFromRoadMiddle - f.heading * kStopLine, f.onAvenue});
            }
        }
    return out;
}

}  // namespace traffic
