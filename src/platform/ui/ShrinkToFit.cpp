/*
 * Finds the scale from the tighter axis, skipping an axis where either size is not positive: a
 * smallest size of 1000 x 500 in a parent of 800 x 450 gives min(1, 0.8, 0.9) = 0.8.
 */
#include "platform/ui/ShrinkToFit.h"

#include <algorithm>

namespace platform {

float ShrinkToFit::factor(glm::vec2 size) const {
    float f = 1;
    for (int axis = 0; axis < 2; ++axis)
        if (smallestSize[axis] > 0 && size[axis] > 0) f = std::min(f, size[axis] / smallestSize[axis]);
    return f;
}

}  // namespace platform
