/*
 * Compares the frame's item list with the last one, using two lists and two histories that swap
 * places each frame. start() makes the swap, the caller fills the list, and decide() walks it once
 * in drawing order, matching items by key through before(). Each start() needs its decide(), since
 * the next frame reads the history written here by the same indices as the list.
 */
#include "platform/render/gl/UiLayerPlan.h"

#include <algorithm>
#include <bit>

namespace platform {

UiDrawList& UiLayerPlan::start() {
    now_ = 1 - now_;
    lists_[now_].clear();
    return lists_[now_];
}

std::ptrdiff_t UiLayerPlan::before(std::size_t i, const UiDrawList::Key& key) {
    const std::vector<UiDrawList::Item>& items = lists_[1 - now_].items();
    // Most frames draw the same items in the same order.
    if (i < items.size() && items[i].key == key) return static_cast<std::ptrdiff_t>(i);
    if (!indexed_) {
        beforeByKey_.clear();
        // Of items with equal keys, emplace keeps the first index.
        for (std::size_t j = 0; j < items.size(); ++j) beforeByKey_.emplace(items[j].key, j);
        indexed_ = true;
    }
    const auto it = beforeByKey_.find(key);
    return it == beforeByKey_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

void UiLayerPlan::decide(int width, int height) {
    const UiDrawList& now = lists_[now_];
    const UiDrawList& last = lists_[1 - now_];
    const std::vector<History>& lastHistory = history_[1 - now_];
    std::vector<History>& history = history_[now_];
    history.assign(now.items().size(), {});
    indexed_ = false;
    redraw_ = width != width_ || height != height_;
    width_ = width;
    height_ = height;

    const UiDrawList::Bounds window{{0, 0}, {width, height}};
    std::vector<UiDrawList::Bounds> liveSoFar;
    std::size_t nextHeld = 0;  // walks the items the layer held in the last frame
    const auto skipUnheld = [&] {
        while (nextHeld < lastHistory.size() && lastHistory[nextHeld].use != Use::Held) ++nextHeld;
    };
    for (std::size_t i = 0; i < now.items().size(); ++i) {
        const UiDrawList::Item& item = now.items()[i];
        const std::ptrdiff_t j = before(i, item.key);
        const bool changed = j < 0 || !UiDrawList::sameLook(now, item, last, last.items()[static_cast<std::size_t>(j)]);
        History& h = history[i];
        if (j >= 0) h = lastHistory[static_cast<std::size_t>(j)];
        // The shift drops a change once it is 32 frames old: an item that changed in frames 0 and
        // 10 is live from frame 10 to 31 and can be held again from 32.
        h.changed = h.changed << 1 | (changed ? 1u : 0u);
        const bool overlaps = std::any_of(liveSoFar.begin(), liveSoFar.end(),
                                          [&](const UiDrawList::Bounds& b) { return b.overlaps(item.bounds); });
        h.overlapped = h.overlapped << 1 | (overlaps ? 1u : 0u);
        if (!item.bounds.overlaps(window)) {
            h.use = Use::OffWindow;
            continue;
        }
        h.use = item.animated || std::popcount(h.changed) >= 2 || h.overlapped != 0 ? Use::Live : Use::Held;
        if (h.use == Use::Live) {
            // Items made live by overlap are added too, so the effect passes on to whatever
            // overlaps them later.
            liveSoFar.push_back(item.bounds);
            continue;
        }
        // Held by the layer: unchanged only if it is what the layer held next last frame.
        skipUnheld();
        // If the layer held A, B, C and B is now live, C meets B here, the keys differ and the
        // layer is redrawn. The loop still goes on, because the remaining items need their
        // history.
        if (nextHeld >= last.items().size() || last.items()[nextHeld].key != item.key ||
            (static_cast<std::ptrdiff_t>(nextHeld) == j
                 ? changed
                 : !UiDrawList::sameLook(now, item, last, last.items()[nextHeld])))
            redraw_ = true;
        ++nextHeld;
    }
    skipUnheld();
    if (nextHeld < last.items().size()) redraw_ = true;  // the layer held more
}

}  // namespace platform
