#include "platform/render/gl/UiDrawList.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace platform {
namespace {

struct Corner {
    glm::vec2 at, uv;
};
// A convex polygon: a quad cut by the four edges of a rectangle has at most eight corners.
struct Polygon {
    static constexpr int kMost = 8;
    Corner corners[kMost];
    int count = 0;
};

// What of `p` lies where coordinate `axis` is at least `edge` (side 1) or at most it (side -1).
Polygon cut(const Polygon& p, int axis, float edge, float side) {
    Polygon out;
    const auto keep = [&](const Corner& c) {
        if (out.count < Polygon::kMost) out.corners[out.count++] = c;
    };
    for (int i = 0; i < p.count; ++i) {
        const Corner& a = p.corners[i];
        const Corner& b = p.corners[(i + 1) % p.count];
        const float da = side * (a.at[axis] - edge), db = side * (b.at[axis] - edge);
        if (da >= 0) keep(a);
        if ((da > 0 && db < 0) || (da < 0 && db > 0)) {
            const float t = da / (da - db);
            keep({glm::mix(a.at, b.at, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return out;
}

}  // namespace

void UiDrawList::clear() {
    quads_.clear();
    items_.clear();
    open_ = false;
}

void UiDrawList::beginItem(Key key, bool animated, std::uint32_t stamp) {
    key_ = key;
    animated_ = animated;
    stamp_ = stamp;
    open_ = false;
}

void UiDrawList::add(const Quad& q) {
    glm::vec2 lo = q.corners[0], hi = q.corners[0];
    for (const glm::vec2& c : q.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const Bounds bounds{lo, hi};
    if (!clip_ || (glm::all(glm::greaterThanEqual(lo, clip_->min)) && glm::all(glm::lessThanEqual(hi, clip_->max)))) {
        append(q, bounds);
        return;
    }
    if (!bounds.overlaps(*clip_)) return;
    Polygon p;
    for (int i = 0; i < 4; ++i) p.corners[p.count++] = {q.corners[i], q.uvs[i]};
    for (int axis = 0; axis < 2; ++axis) {
        p = cut(p, axis, clip_->min[axis], 1);
        p = cut(p, axis, clip_->max[axis], -1);
    }
    // A fan from the first corner, two triangles to a quad (the last one's second triangle has no
    // area when the corners are odd in number).
    for (int first = 1; first + 1 < p.count; first += 2) {
        Quad piece = q;
        const int at[4] = {0, first, first + 1, std::min(first + 2, p.count - 1)};
        glm::vec2 plo = p.corners[0].at, phi = plo;
        for (int i = 0; i < 4; ++i) {
            piece.corners[i] = p.corners[at[i]].at;
            piece.uvs[i] = p.corners[at[i]].uv;
            plo = glm::min(plo, piece.corners[i]);
            phi = glm::max(phi, piece.corners[i]);
        }
        append(piece, {plo, phi});
    }
}

void UiDrawList::append(const Quad& q, const Bounds& bounds) {
    const glm::vec2 lo = bounds.min, hi = bounds.max;
    if (!open_) {
        items_.push_back({key_, quads_.size(), 0, {lo, hi}, animated_, stamp_});
        open_ = true;
    }
    Item& item = items_.back();
    item.bounds = {glm::min(item.bounds.min, lo), glm::max(item.bounds.max, hi)};
    ++item.count;
    quads_.push_back(q);
}

bool UiDrawList::sameLook(const UiDrawList& a, const Item& ia, const UiDrawList& b, const Item& ib) {
    const auto from = [](const UiDrawList& l, const Item& i) {
        return l.quads_.begin() + static_cast<std::ptrdiff_t>(i.first);
    };
    return ia.stamp == ib.stamp && ia.count == ib.count &&
           std::equal(from(a, ia), from(a, ia) + static_cast<std::ptrdiff_t>(ia.count), from(b, ib));
}

}  // namespace platform
