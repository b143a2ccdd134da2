/*
 * Turns a frame's batches into draw ranges: per camera, what to draw and in which order, and for
 * the sun, which casters to draw, split into still and moving. The ranges index one shared
 * instances_ array. pickLights must run before fillView, which stores positions in the view's lamp
 * list in each copy. Those lists point into the frame, so the frame must outlive their use. Place
 * counts are carried from one build to the next to tell resting casters from moving ones.
 */
#include "platform/render/gl/DrawLists.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include <glm/geometric.hpp>

#include "platform/render/gl/Frustum.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/WorldBox.h"

namespace platform {
namespace {

WorldBox boxOf(const FrameContents::Batch& b, const MeshInstance& m) {
    return WorldBox::of(m.model, b.boundsCentre, b.boundsHalf);
}

// Whether the copy's thinnest axis of its own points up: a road lies flat, a stripe on a car's
// flank stands upright however short it is.
bool liesFlat(const FrameContents::Batch& b, const MeshInstance& m) {
    int thinnest = 0;
    float least = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = glm::length(glm::vec3(m.model[axis])) * b.boundsHalf[axis];
        if (axis == 0 || extent < least) {
            thinnest = axis;
            least = extent;
        }
    }
    const glm::vec3 along = glm::vec3(m.model[thinnest]);
    return std::abs(along.y) >= 0.9f * glm::length(along);
}

// fillView and fillShadow share this test, so a copy whose emission.a says it casts nothing is
// also left out of the sun's casters.
bool isGroundSlab(const FrameContents::Batch& b, const MeshInstance& m, const WorldBox& box) {
    return box.half.y * 2 <= DrawLists::kSlabThickness && box.centre.y + box.half.y <= DrawLists::kSlabTop &&
           liesFlat(b, m);
}

// A batch and a matrix, hashed (FNV-1a), the matrix rounded to what its shadow can show: a
// quarter of a map texel of travel, and turns that move a point 6 m out by less. A body at rest
// that the physics nudges by less keeps its place, and its shadow stays in the still layer.
std::uint64_t placeOf(std::size_t batch, const glm::mat4& model) {
    constexpr float kTravel = ShadowMap::kTexelMetres / 4, kTurn = kTravel / 6;
    // Starting from the batch index keeps equal matrices of different batches apart. Only three
    // rows are hashed, as the fourth is constant in an affine matrix.
    std::uint64_t h = 14695981039346656037ull ^ batch;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row) {
            const auto rounded =
                static_cast<std::int64_t>(std::lround(model[column][row] / (column == 3 ? kTravel : kTurn)));
            h = (h ^ static_cast<std::uint64_t>(rounded)) * 1099511628211ull;
        }
    return h;
}

float brightness(glm::vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Whether a spot's cone misses the sphere round the box (a point light's never does).
bool outsideCone(const FrameContents::PointLight& l, const WorldBox& box) {
    if (!l.spot) return false;
    const glm::vec3 v = box.centre - l.position;
    const float radius = glm::length(box.half);
    const float along = glm::dot(v, l.direction);
    const float across = std::sqrt(std::max(glm::dot(v, v) - along * along, 0.0f));
    const float sine = std::sqrt(std::max(1 - l.cosHalfAngle * l.cosHalfAngle, 0.0f));
    // The left side is the centre's distance from the cone's surface, positive outside. With a
    // half angle of 30 degrees and a centre 10 along and 8 across it is 0.866 * 8 - 10 * 0.5 =
    // 1.93, so a sphere of radius 1 is missed and one of radius 2 is kept.
    return l.cosHalfAngle * across - along * sine > radius || along < -radius;
}

}  // namespace

void DrawLists::build(const FrameContents& frame, const std::vector<Camera>& cameras, const glm::mat4* shadow,
                      int maxLights, int pixelLamps) {
    instances_.clear();
    viewInstances_ = 0;
    views_.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        pickLights(frame, cameras[i], views_[i], maxLights);
        fillView(frame, cameras[i], shadow, views_[i], std::min(pixelLamps, kLightsPerObject));
    }
    // Shadow copies are appended after this point, so the count parts the views' instances from
    // them.
    viewInstances_ = instances_.size();
    // Cleared even without a sun, so that no range of an earlier build remains. placed_ is left
    // alone then, and its counts go on at the next build with a shadow.
    still_.assign(frame.batches.size(), Range{});
    moving_.assign(frame.batches.size(), Range{});
    stillSignature_ = 0;
    anyMoving_ = false;
    if (shadow) fillShadow(frame, *shadow);
}

void DrawLists::pickLights(const FrameContents& frame, const Camera& camera, View& view, int maxLights) {
    const Frustum frustum(camera.viewProjection);
    view.lights.clear();
    for (const FrameContents::PointLight& l : frame.lights)
        if (l.range > 0 && frustum.intersects(l.position, l.range)) view.lights.push_back(&l);
    const glm::vec3 eye = camera.eye;
    // Lamps are ranked by the distance to the edge of their reach: one 30 away with range 25
    // scores 5 and goes before one 10 away with range 2, which scores 8. The resize below then
    // drops those whose light begins farthest from the eye.
    std::sort(view.lights.begin(), view.lights.end(), [eye](auto* a, auto* b) {
        return glm::distance(a->position, eye) - a->range < glm::distance(b->position, eye) - b->range;
    });
    if (static_cast<int>(view.lights.size()) > maxLights) view.lights.resize(static_cast<std::size_t>(maxLights));
}

void DrawLists::fillView(const FrameContents& frame, const Camera& camera, const glm::mat4* shadow, View& view,
                         int pixelLamps) {
    const Frustum frustum(camera.viewProjection);
    std::optional<Frustum> sun;
    if (shadow) sun.emplace(*shadow);
    view.batches.assign(frame.batches.size(), Range{});
    view.draws.clear();
    for (std::size_t bi = 0; bi < frame.batches.size(); ++bi) {
        const FrameContents::Batch& b = frame.batches[bi];
        scratch_.clear();
        sortKeys_.clear();
        runKeys_.clear();
        unsigned any = 0;
        for (const MeshInstance& m : b.instances) {
            const WorldBox box = boxOf(b, m);
            if (!frustum.intersects(box)) continue;
            MeshInstance copy = m;
            const bool slab = isGroundSlab(b, m, box);
            copy.emission.a = b.castShadows && !slab ? 1.0f : 0.0f;
            pickFor(box, view, false, pixelLamps, copy.lights);
            pickFor(box, view, true, kLightsPerObject, copy.vertexLights);
            scratch_.push_back(copy);
            const glm::vec3 d = box.centre - camera.eye;
            const bool floor = slab && !b.transparent;
            // Floors go highest first, the rest nearest first (blended ones farthest first).
            sortKeys_.push_back(floor ? -(box.centre.y + box.half.y) : (b.transparent ? -1.0f : 1.0f) * glm::dot(d, d));
            // The far side of the bounding sphere decides: with fog from 100, a centre at 98 and a
            // radius of 3 give 101, so the copy is drawn with fog.
            const bool farEnough = glm::length(d) + glm::length(box.half) > camera.fogStart;
            const unsigned shading = (copy.lights[0] >= 0 ? kPixelLamps : 0u) |
                                     (sun && sun->intersects(box) ? kShadowed : 0u) | (farEnough ? kFogged : 0u);
            runKeys_.push_back(shading | (floor ? kFloorRun : 0u));
            any |= shading;
        }
        order_.resize(scratch_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        // Opaque copies may be regrouped into runs that share a shading key. Blended ones must
        // keep their far-to-near order, so they stay one draw with the shading any of them needs.
        const bool apart = !b.transparent;
        std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t c) {
            if (apart && runKeys_[a] != runKeys_[c]) return runKeys_[a] > runKeys_[c];
            return sortKeys_[a] < sortKeys_[c];
        });
        view.batches[bi] = {instances_.size(), order_.size()};
        for (std::size_t k = 0; k < order_.size(); ++k) {
            const unsigned key = apart ? runKeys_[order_[k]] : any;
            // A draw opens at the first copy and wherever the key changes, so opaque keys sorted
            // as 3, 3, 1 give two draws, of two copies and one.
            if (k == 0 || (apart && key != runKeys_[order_[k - 1]]))
                view.draws.push_back({bi, {instances_.size(), 0}, key & ~kFloorRun, (key & kFloorRun) != 0});
            ++view.draws.back().range.count;
            instances_.push_back(scratch_[order_[k]]);
        }
    }
    // Floors after everything that stands on them, the highest first (see Draw::floor).
    const auto floors =
        std::stable_partition(view.draws.begin(), view.draws.end(), [](const Draw& d) { return !d.floor; });
    // A floor run is sorted highest first, so its first instance gives the run's top.
    const auto top = [&](const Draw& d) {
        const WorldBox box = boxOf(frame.batches[d.batch], instances_[d.range.first]);
        return box.centre.y + box.half.y;
    };
    std::stable_sort(floors, view.draws.end(), [&](const Draw& a, const Draw& c) { return top(a) > top(c); });
}

// The strongest lamps at the copy's nearest point, by their fall-off there.
void DrawLists::pickFor(const WorldBox& box, const View& view, bool perVertex, int most, glm::vec4& slots) {
    float weight[kLightsPerObject];
    int taken = 0;
    slots = glm::vec4(-1);
    for (std::size_t li = 0; li < view.lights.size(); ++li) {
        const FrameContents::PointLight& l = *view.lights[li];
        if (l.perVertex != perVertex) continue;
        const float d = box.distanceTo(l.position);
        if (d >= l.range || outsideCone(l, box)) continue;
        const float fall = 1 - d / l.range;
        const float w = brightness(l.color) * fall * fall;
        // at == most stands for no free slot; the weakest lamp then gives way, but only to a
        // stronger one. With two slots at 0.9 and 0.2, a lamp of 0.5 takes the second and one of
        // 0.1 is passed over.
        int at = taken < most ? taken++ : most;
        if (at == most) {
            at = static_cast<int>(std::min_element(weight, weight + most) - weight);
            if (weight[at] >= w) continue;
        }
        weight[at] = w;
        slots[at] = static_cast<float>(li);
    }
}

void DrawLists::fillShadow(const FrameContents& frame, const glm::mat4& shadow) {
    const Frustum sun(shadow);
    // The last build's counts are kept for lookup and older ones dropped, so a caster that moved
    // to a new place, or was out of the sun's view for one build, starts again at 1.
    std::swap(placed_, placedBefore_);
    placed_.clear();
    for (std::size_t bi = 0; bi < frame.batches.size(); ++bi) {
        const FrameContents::Batch& b = frame.batches[bi];
        if (!b.castShadows) continue;
        scratch_.clear();
        // Still casters go straight into instances_ while moving ones wait in scratch_, so that
        // each kind ends up in one unbroken range.
        still_[bi].first = instances_.size();
        for (const MeshInstance& m : b.instances) {
            const WorldBox box = boxOf(b, m);
            if (isGroundSlab(b, m, box) || !sun.intersects(box)) continue;
            const std::uint64_t place = placeOf(bi, m.model);
            const auto before = placedBefore_.find(place);
            const int builds = before == placedBefore_.end() ? 1 : std::min(before->second + 1, kStillBuilds);
            placed_[place] = builds;
            if (builds >= kStillBuilds) {
                instances_.push_back(m);
                // A sum does not care in which order the still casters come.
                stillSignature_ += place;
            } else {
                scratch_.push_back(m);
            }
        }
        still_[bi].count = instances_.size() - still_[bi].first;
        moving_[bi] = {instances_.size(), scratch_.size()};
        instances_.insert(instances_.end(), scratch_.begin(), scratch_.end());
        anyMoving_ = anyMoving_ || !scratch_.empty();
    }
}

}  // namespace platform
