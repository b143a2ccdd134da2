#include "platform/render/gl/UiDrawList.h"

#include <algorithm>

#include <glm/common.hpp>

namespace platform {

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
    const auto from = [](const UiDrawList& l, const Item& i) { return l.quads_.begin() + static_cast<std::ptrdiff_t>(i.first); };
    return ia.stamp == ib.stamp && ia.count == ib.count && std::equal(from(a, ia), from(a, ia) + static_cast<std::ptrdiff_t>(ia.count), from(b, ib));
}

}  // namespace platform
