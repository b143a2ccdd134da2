#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {

// Keeps an element whole in view however large the UI scale, for what cannot scroll (the driving
// HUD, which must also stay clear of the road ahead): where its parent spans fewer canvas units
// than `smallestSize`, the element is laid out as if the parent spanned that many, about the same
// centre, and the whole is scaled down onto the parent. What is pinned to a corner so stays in it,
// and grows only as far as the layout has room for; elements that shrink alike in one parent stay
// lined up. Where the parent is large enough it changes nothing.
class ShrinkToFit final : public Component {
public:
    glm::vec2 smallestSize{0, 0};  // canvas units; zero on an axis: that axis never binds

    // The scale it is drawn at in a parent of `size` canvas units: at most 1.
    float factor(glm::vec2 size) const;
};

}  // namespace platform
