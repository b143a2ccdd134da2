#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/UiDrawList.h"

namespace platform {

// Sorts each frame's UI items into those the still layer holds (drawn once into a picture and
// laid over the frame), those drawn live over it and those wholly off the window, which are not
// drawn at all, and says when the layer must be drawn again.
// An item is live while it moves: when it changes by itself, or changed in at least two of the
// last kHistory frames; so is an item that overlaps a live one drawn before it, for as long as it
// did so in the last kHistory frames, which keeps the order of everything that overlaps. The layer
// is drawn again when what it holds differs from what it held in the last frame: an item of it
// changed, came, went, started or stopped moving, or the window took another size.
class UiLayerPlan {
public:
    static constexpr int kHistory = 32;  // frames

    // This frame's list, emptied, for the renderer to fill before decide().
    UiDrawList& start();
    // Decides for the list filled since start(), on a window of width x height pixels.
    void decide(int width, int height);

    enum class Use : std::uint8_t { OffWindow, Held, Live };

    const UiDrawList& list() const { return lists_[now_]; }
    Use use(std::size_t item) const { return history_[now_][item].use; }
    bool redraw() const { return redraw_; }

private:
    struct History {
        std::uint32_t changed = 0;     // bit n: the item changed n frames ago
        std::uint32_t overlapped = 0;  // bit n: it overlapped a live item drawn before it n frames ago
        Use use = Use::OffWindow;
    };
    // The item of the last frame's list with the same key as this frame's item i.
    // Its index there, or -1.
    std::ptrdiff_t before(std::size_t i, const UiDrawList::Key& key);

    UiDrawList lists_[2];
    std::vector<History> history_[2];  // per item of each list
    int now_ = 0;
    std::unordered_map<UiDrawList::Key, std::size_t, UiDrawList::KeyHash> beforeByKey_;  // built when first needed
    bool indexed_ = false;
    bool redraw_ = true;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
