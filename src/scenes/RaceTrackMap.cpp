#include "scenes/RaceTrackMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics/BoxesCollider.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;

constexpr glm::vec2 kCentre{600, 0};  // x, z
constexpr float kStraight = 240;      // length of each straight, along x
constexpr float kRadius = 70;         // of the two bends
constexpr int kBendSegments = 14;
constexpr float kTrackWidth = 16;
constexpr float kBarrierOffset = kTrackWidth / 2 + 0.6f;
constexpr glm::vec2 kBarrierSection{0.6f, 1.0f};  // width, height

// The centre line, driven anticlockwise seen from above, starting on the south straight heading
// -x, back to its start.
std::vector<glm::vec2> centreLine() {
    std::vector<glm::vec2> points;
    const float half = kStraight / 2;
    points.push_back(kCentre + glm::vec2(half, -kRadius));
    points.push_back(kCentre + glm::vec2(-half, -kRadius));
    // Counting starts at 1 because the end of the straight is already the point at -90 degrees.
    // Halfway, i = 7 gives -180 degrees and the westernmost point, x 410 and z 0; i = 14 gives
    // -270 degrees, where the north straight begins.
    for (int i = 1; i <= kBendSegments; ++i) {  // west bend, south to north
        const float a = glm::radians(-90.0f - 180.0f * static_cast<float>(i) / kBendSegments);
        points.push_back(kCentre + glm::vec2(-half + kRadius * std::cos(a), kRadius * std::sin(a)));
    }
    points.push_back(kCentre + glm::vec2(half, kRadius));
    for (int i = 1; i <= kBendSegments; ++i) {  // east bend, north to south
        const float a = glm::radians(90.0f - 180.0f * static_cast<float>(i) / kBendSegments);
        points.push_back(kCentre + glm::vec2(half + kRadius * std::cos(a), kRadius * std::sin(a)));
    }
    return points;
}

// A drawn box lying between two ground points, `overlap` longer so neighbouring pieces meet in
// bends.
void boxBetween(SceneObject& parent, std::string name, glm::vec2 a, glm::vec2 b, glm::vec2 crossSection, float y,
                Material& look, float overlap) {
    const glm::vec2 d = b - a;
    const float yaw = glm::degrees(std::atan2(d.x, d.y));
    const glm::vec2 mid = (a + b) * 0.5f;
    const glm::vec3 size{crossSection.x, crossSection.y, glm::length(d) + overlap};
    addMeshPart(parent, std::move(name), Mesh::box(size), look, {mid.x, y, mid.y}, {0, yaw, 0});
}

constexpr float kSpawnAhead = 20;  // of the centre line's first point, along the south straight

// One side's barrier as a single collider, so a car scraping along it stays in one contact: a
// box per stretch of the centre line, exactly as long as the stretch. Where two meet in a bend
// the boxes overlap on the inside and leave a shallow notch on the outside, so no corner sticks
// out of the face for a car to catch on (the drawn boxes run on past the joints instead, to close
// the notch to the eye).
void barrierCollider(SceneObject& barriers, const std::string& name, const std::vector<glm::vec2>& line, float side) {
    std::vector<platform::ColliderShape::BoxPiece> pieces;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const glm::vec2 a = line[i], b = line[(i + 1) % line.size()];
        const glm::vec2 d = b - a;
        // The centre line comes back to its start: its last stretch has no length.
        if (glm::length(d) < 1e-3f) continue;
        const glm::vec2 normal = glm::vec2(d.y, -d.x) / glm::length(d);
        const glm::vec2 mid = (a + b) * 0.5f + normal * side * kBarrierOffset;
        pieces.push_back({{kBarrierSection.x, kBarrierSection.y, glm::length(d)},
                          {mid.x, kBarrierSection.y / 2, mid.y},
                          {0, glm::degrees(std::atan2(d.x, d.y)), 0}});
    }
    addEmpty(barriers, name, {0, 0, 0}).add<platform::BoxesCollider>(std::move(pieces));
}

// The lap as driven from the spawn back to it.
std::vector<glm::vec2> lapFromSpawn() {
    const std::vector<glm::vec2> line = centreLine();
    const glm::vec2 spawn = line[0] + glm::vec2(-kSpawnAhead, 0);
    std::vector<glm::vec2> lap{spawn};
    // The line's first point is left out here because the spawn, at x 700, already lies past it.
    // It is added near the end instead, so that the last 20 m up to the spawn count towards the
    // lap.
    lap.insert(lap.end(), line.begin() + 1, line.end());
    lap.push_back(line[0]);
    lap.push_back(spawn);
    return lap;
}

}  // namespace

// Bends are measured along their chords, not the true arc: 28 chords of about 15.7 m and two
// straights of 240 m make about 919 m.
float raceTrackLapLength() {
    const std::vector<glm::vec2> lap = lapFromSpawn();
    float length = 0;
    for (std::size_t i = 0; i + 1 < lap.size(); ++i) length += glm::length(lap[i + 1] - lap[i]);
    return length;
}

// Walks the lap, taking off segment lengths until the rest falls within one. For 100 m, the first
// segment is 220 m long, which gives (600, -70) and heading -90. The heading is that of the
// segment, so in a bend it steps by about 12.9 degrees from chord to chord.
RaceTrackPose raceTrackPose(float metres) {
    const std::vector<glm::vec2> lap = lapFromSpawn();
    float left = std::fmod(metres, raceTrackLapLength());
    // fmod keeps the sign of its input, so a point 8 m behind the spawn comes out as -8 and is
    // moved to about 911.
    if (left < 0) left += raceTrackLapLength();
    for (std::size_t i = 0; i + 1 < lap.size(); ++i) {
        const glm::vec2 d = lap[i + 1] - lap[i];
        const float length = glm::length(d);
        // The last segment takes whatever is left, and the clamp below keeps a rounding remainder
        // from running past its end.
        if (left <= length || i + 2 == lap.size()) {
            const glm::vec2 at = lap[i] + d * (std::min(left, length) / length);
            return {{at.x, 0, at.y}, glm::degrees(std::atan2(d.x, d.y))};
        }
        left -= length;
    }
    return {{lap[0].x, 0, lap[0].y}, 270};
}

RaceTrackParts buildRaceTrackMap(platform::Scene& scene) {
    SceneObject& map = scene.create("RaceTrackMap");
    Material& asphalt = makeMaterial(scene, "TrackAsphalt", {0.25f, 0.25f, 0.27f, 1}, "asphalt");
    Material& red = makeMaterial(scene, "BarrierRed", {0.8f, 0.1f, 0.1f, 1});
    Material& white = makeMaterial(scene, "BarrierWhite", {0.95f, 0.95f, 0.95f, 1});
    SceneObject& track = addEmpty(map, "Track", {0, 0, 0});
    SceneObject& barriers = addEmpty(map, "Barriers", {0, 0, 0});
    const std::vector<glm::vec2> line = centreLine();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const glm::vec2 a = line[i], b = line[(i + 1) % line.size()];
        const glm::vec2 dir = glm::normalize(b - a);
        const glm::vec2 normal{dir.y, -dir.x};
        const std::string n = std::to_string(i + 1);
        boxBetween(track, "Piece" + n, a, b, {kTrackWidth, 0.02f}, 0.01f, asphalt, 3);
        for (float side : {-1.0f, 1.0f})
            boxBetween(barriers, (side < 0 ? "Inner" : "Outer") + n, a + normal * side * kBarrierOffset,
                       b + normal * side * kBarrierOffset, kBarrierSection, kBarrierSection.y / 2, i % 2 ? red : white,
                       2.5f);
    }
    for (float side : {-1.0f, 1.0f}) barrierCollider(barriers, side < 0 ? "Inner" : "Outer", line, side);
    const glm::vec2 start = line[0] + glm::vec2(-kSpawnAhead, 0);
    addMeshPart(map, "StartLine", Mesh::box({2, 0.02f, kTrackWidth}),
                makeMaterial(scene, "StartLine", {1, 1, 1, 1}, "checker"),
                {start.x + kStartLineBehindSpawn, 0.03f, start.y});
    SceneObject& spawn = addEmpty(map, "RaceTrackSpawn", {start.x, 0.6f, start.y});
    return {map, spawn};
}

}  // namespace scenes
