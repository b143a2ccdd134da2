#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {

// Keeps a group stretched over its parent whole in view however large the UI scale, for what
// cannot scroll (the driving HUD, which must also stay clear of the road ahead): where the parent
// spans fewer canvas units than `smallestSize`, the group is laid out in that many units and scaled
// down to the parent's size, so what is pinned to its corners stays in them and grows only as far
// as its layout has room for. Where the parent is large enough it changes nothing.
class ShrinkToFit final : public Component {
public:
    glm::vec2 smallestSize{0, 0};  // canvas units; zero on an axis: that axis never binds

    // The scale the group is drawn at when it is laid out over `size` canvas units: at most 1.
    float factor(glm::vec2 size) const;
};

}  // namespace platform
